#include "tools/tables/TextDecoder.h"

TextDecoder::TextDecoder(Encoding encoding)
    // Stateless: each field is whole, so a letter cut short at its end is
    // an error, not the start of one the next field goes on with.
    : m_decoder(encoding == Encoding::Utf8
                    ? QStringDecoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless)
                    : QStringDecoder("windows-1252", QStringConverter::Flag::Stateless))
{
}

bool TextDecoder::decode(QByteArrayView bytes, QString &text)
{
    if (bytes.isEmpty()) {
        text = QLatin1StringView("");   // an empty text, not a null one
        return true;
    }
    // Into the text's own buffer: a field read into the same string, record
    // after record, costs no allocation.
    m_decoder.resetState();
    text.resize(m_decoder.requiredSpace(bytes.size()));
    const QChar *end = m_decoder.appendToBuffer(text.data(), bytes);
    text.resize(end - text.constData());
    return !m_decoder.hasError();
}

bool encodingFromName(const QString &name, Encoding &encoding)
{
    const QString bare = name.toLower().remove('-').remove('_');
    if (bare == QLatin1String("utf8"))
        encoding = Encoding::Utf8;
    else if (bare == QLatin1String("windows1252") || bare == QLatin1String("cp1252"))
        encoding = Encoding::Windows1252;
    else
        return false;
    return true;
}
