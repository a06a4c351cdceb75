// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

namespace huebix {

namespace {

// The options the Qt application itself takes from the command line (the platform, the style,
// X11's -display and the like), given with one dash: the parser lets them through, and the
// application they are meant for reads them when it starts.
const char* const QtOptionsWithValue[] = {"platform", "platformpluginpath", "platformtheme", "plugin",
                                          "qwindowgeometry", "qwindowicon", "qwindowtitle", "session",
                                          "style", "stylesheet", "display", "geometry", "title", "name",
                                          "visual", "qmljsdebugger"};
const char* const QtFlagOptions[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};

void letQtOptionsThrough(QCommandLineParser& parser)
{
    for (const char* name : QtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : QtFlagOptions) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

StartRequest error(const QString& message)
{
    StartRequest request;
    request.kind = StartRequest::Kind::Error;
    request.message = message;
    request.exitStatus = PickUnusableStatus;
    return request;
}

} // namespace

StartRequest readCommandLine(QCoreApplication& app)
{
    QCommandLineParser parser;
    // Qt's own options come with one dash (-style fusion); the program's with two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    letQtOptionsThrough(parser);
    parser.setApplicationDescription(QStringLiteral("Huebix, a colour manager for web and software developers."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption pick(QStringLiteral("pick"),
                                  QStringLiteral("Pick one pixel anywhere on the screen, print its code and put it on "
                                                 "the clipboard."));
    const QCommandLineOption format(QStringLiteral("format"),
                                    QStringLiteral("The code format of --pick: one of the format list's names or "
                                                   "css-hex, css-rgb, css-hsl, css-oklch."),
                                    QStringLiteral("name"));
    parser.addOption(pick);
    parser.addOption(format);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("A palette to open, or a .gpl or .ase "
                                                                        "palette to import."),
                                 QStringLiteral("[file]"));
    parser.process(app);

    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return error(QStringLiteral("huebix: give one palette file at most.\n"));

    StartRequest request;
    if (parser.isSet(pick)) {
        if (!files.isEmpty())
            return error(QStringLiteral("huebix: --pick opens no file.\n"));
        request.kind = StartRequest::Kind::Pick;
        if (parser.isSet(format)) {
            const QString name = parser.value(format);
            request.format = pickFormatNamed(name);
            if (!request.format) {
                return error(QStringLiteral("huebix: unknown format \"%1\". The formats are:\n  %2\n")
                                 .arg(name, pickFormatNames().join(QStringLiteral("\n  "))));
            }
        }
        return request;
    }
    if (parser.isSet(format))
        return error(QStringLiteral("huebix: --format goes with --pick.\n"));
    if (!files.isEmpty())
        request.file = QFileInfo(files.first()).absoluteFilePath();
    return request;
}

} // namespace huebix
