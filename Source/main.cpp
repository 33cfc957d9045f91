// The designer's entry point.
#include <QApplication>
#include <QLabel>

#include "Platform/Version.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Velunor %1.%2.%3")
                      .arg(kVersionMajor)
                      .arg(kVersionMinor)
                      .arg(kVersionPatch));
    window.resize(640, 480);
    window.show();
    return app.exec();
}
