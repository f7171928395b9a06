#include "tools/tables/TextDecoder.h"

namespace {

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

}

TextDecoder::TextDecoder(Encoding encoding)
    : m_decoder(encoding == Encoding::Utf8 ? QStringDecoder(QStringConverter::Utf8)
                                           : QStringDecoder("windows-1252"))
{
}

bool TextDecoder::decode(QByteArrayView bytes, QString &text)
{
    // Names, codes and numbers are plain ASCII in both encodings. Widened
    // into the text's own buffer: a field read into the same string, record
    // after record, costs no allocation.
    if (isAscii(bytes)) {
        if (bytes.isEmpty()) {
            text = QLatin1StringView("");   // an empty text, not a null one
            return true;
        }
        text.resize(bytes.size());
        char16_t *out = reinterpret_cast<char16_t *>(text.data());
        for (const char c : bytes)
            *out++ = char16_t(c);
        return true;
    }
    m_decoder.resetState();
    text = m_decoder.decode(bytes);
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
