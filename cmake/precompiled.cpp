// SPDX-License-Identifier: GPL-3.0-or-later
// The one source of the targets that hold the shared precompiled Qt headers
// (cmake/HuebixBuildSpeed.cmake); the headers are all they make.
