// SPDX-License-Identifier: GPL-3.0-or-later
// The one source of the targets that hold the test programs' precompiled Qt headers
// (tests/CMakeLists.txt); the headers are all they make.
