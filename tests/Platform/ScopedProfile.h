#pragma once

#include "Support/TempFolder.h"

#include <QSettings>
#include <QString>

// Sends the application profile of the tests to a fresh temporary folder for the life of the
// object, so that no test reads or changes the user's own settings.
class ScopedProfile {
public:
    ScopedProfile()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(m_folder.Path().string()));
    }

    const TempFolder& Folder() const { return m_folder; }

    static void Set(const char* key, const QVariant& value)
    {
        QSettings(QStringLiteral("Zorvane"), QStringLiteral("Velunor")).setValue(QLatin1String(key), value);
    }

private:
    TempFolder m_folder;
};
