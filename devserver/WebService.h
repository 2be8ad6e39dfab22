#pragma once

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

#include "HttpRequest.h"
#include "RoomTokenTable.h"

class HttpConnection;

// The web half of the stand-in service: the room endpoints, the settings files and the
// one-to-one connect info, with default replies that a test or the demo can re-script
// through the control endpoints under /_control/.
class WebService : public QObject {
    Q_OBJECT
public:
    struct Config {
        QString roomAddress = QStringLiteral("127.0.0.1:1935");  // host:port of the room server
        QString callServerUrl = QStringLiteral("rtmp://127.0.0.1:1935/call");
        QString version = QStringLiteral(PELIVO_VERSION);  // what the version gate accepts
        RoomTokenTable* tokens = nullptr;  // where handed-out room tokens are granted
    };

    static inline const QString kConnectInfoPath = QStringLiteral("/apps/xml/connect_info.xml");
    // The performer's profile picture, which the default publisher info names in `img_url`.
    static inline const QString kProfilePicturePath = QStringLiteral("/sp/img/profile.png");

    explicit WebService(Config config, QObject* parent = nullptr);

    // Answers the request, or returns false when the path is none of this service's.
    bool handle(HttpConnection* connection, const HttpRequest& request);

private:
    struct Script {
        QString mode = QStringLiteral("success");
        QVariantMap fields;  // overrides of the default reply; a null value removes a field
        QByteArray body;     // when set, the whole reply body in the answering modes
        int delayMs = 1500;
    };
    struct Endpoint {
        bool xml = false;
        QVariantMap fields;   // PHP endpoints: the default success reply
        QByteArray document;  // XML files: the default document
    };

    void handleControl(HttpConnection* connection, const HttpRequest& request);
    void answer(HttpConnection* connection, const Endpoint& endpoint, const Script& script);
    QByteArray replyBody(const Endpoint& endpoint, const Script& script) const;
    QVariantMap replyFields(const Endpoint& endpoint, const Script& script) const;
    void grantRoomToken(const QString& path, const HttpRequest& request, const Script& script);
    void record(const HttpRequest& request);
    static QByteArray settingsDocument();
    static QByteArray profilePicture();
    Endpoint withPictureAddress(const QString& path, Endpoint endpoint,
                                const HttpRequest& request) const;
    QByteArray connectInfoDocument() const;

    Config config_;
    QHash<QString, Endpoint> endpoints_;
    QHash<QString, Script> scripts_;
    QJsonArray requests_;
    QList<QPointer<HttpConnection>> held_;  // requests scripted never to be answered
    // Requests scripted to wait for the release, with the reply each then gets.
    struct Waiting {
        QPointer<HttpConnection> connection;
        QByteArray type;
        QByteArray body;
    };
    QList<Waiting> waiting_;
};
