#include "module1.h"

#include "errors.h"

namespace lumora::Module1 {

OptionValue OptionValue::fromText(const QString& text)
{
    bool ok = false;
    const int n = text.toInt(&ok);
    OptionValue v(n);
    if (!ok)
        v.m_text = text;
    return v;
}

QString OptionValue::fileForm() const
{
    if (m_text)
        return *m_text;
    return (m_number < 0 ? QString() : QStringLiteral(" ")) + QString::number(m_number)
        + QLatin1Char(' ');
}

Settings parseSettings(const QByteArray&, const QString& fileName)
{
    throw Error::forFile(ErrorNumber::InputPastEndOfFile, fileName);
}

QByteArray formatSettings(const Settings&)
{
    return {};
}

Settings readSettingsFile(const QString& fname)
{
    return parseSettings({}, fname);
}

void writeSettingsFile(const QString&, const Settings&) { }

void loadSettings(const QString& fname)
{
    settings = readSettingsFile(fname);
}

void saveSettings(const QString& fname)
{
    writeSettingsFile(fname, settings);
}

} // namespace lumora::Module1
