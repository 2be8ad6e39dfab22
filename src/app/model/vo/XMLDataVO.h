#pragma once

#include <QString>
#include <array>

// The connect info as the last fetch left it: each field holds the text of its entry as
// received, and a null text while no fetch has named it.
class XMLDataVO {
public:
    QString rtmpUrl;
    QString webUrl;
    QString objectEncoding;
    QString videoWidth;
    QString videoHeight;
    QString videoFps;
    QString videoBandwidth;
    QString videoQuality;
    QString pollingInterval;
    QString micGain;
    QString micRate;
    QString micSilenceLevel;
    QString micSilenceTimeout;
    QString version;
    QString micEncoding;
    QString micLoopback;
    QString micSetUseEchoSuppression;

    struct Field {
        const char* name;
        QString XMLDataVO::*member;
    };
    // The entry names that are kept, each with its field.
    static const std::array<Field, 17>& fields();
    // The field an entry name sets, exactly as spelt; null for any other name.
    QString* field(const QString& name);

    // The leading integer of a text (blanks skipped, an optional sign, then digits up to the
    // first other character); 0 for a text without one and for an unset field.
    static int numberOf(const QString& text);
    // A switch is on only for the exact text "true".
    static bool isOn(const QString& text) { return text == QLatin1String("true"); }
};
