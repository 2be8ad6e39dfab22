/*
 * Serves canned replies over HTTP and lets control requests change them per path. The constructor
 * fills endpoints_ with defaults; handle looks a path up there, records the request, grants a room
 * token where one is due, and passes the endpoint with its script to answer. The script's mode
 * decides whether, when and with what the client is answered, while replyFields merges default,
 * mode and overrides for both the reply and the granted token, so the two agree. Requests left
 * open sit in held_ or waiting_ until a control call aborts or releases them.
 */
#include "WebService.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QTimer>
#include <QUrl>
#include <utility>

#include "HttpConnection.h"

namespace {

const QString kPub = QStringLiteral("/sp/publisher/app/chat/");
const QString kAud = QStringLiteral("/sp/audience/app/chat/");
constexpr qsizetype kMaxRecordedRequests = 1000;
constexpr qsizetype kOversizeBytes = 2 * 1024 * 1024;

// Splits each pair at its first '=', so a value may contain more of them, and a name without '='
// gets an empty value. A repeated name keeps its last value.
QVariantMap decodeForm(const QByteArray& text) {
    QVariantMap fields;
    for (QByteArray pair : text.split('&')) {
        if (pair.isEmpty()) continue;
        // Must precede percent-decoding, or an encoded plus would turn into a space: "a=1%2B2+3"
        // has to give "1+2 3".
        pair.replace('+', ' ');
        const qsizetype eq = pair.indexOf('=');
        const QByteArray name = eq < 0 ? pair : pair.left(eq);
        const QByteArray value = eq < 0 ? QByteArray() : pair.mid(eq + 1);
        fields.insert(QString::fromUtf8(QByteArray::fromPercentEncoding(name)),
                      QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
    }
    return fields;
}

// QVariantMap iterates in key order, so the fields come out sorted by name, not in the order they
// were written. Spaces become %20 rather than '+'.
QByteArray encodeForm(const QVariantMap& fields) {
    QByteArray out;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!out.isEmpty()) out += '&';
        out += it.key().toUtf8().toPercentEncoding() + '=' +
               it.value().toString().toUtf8().toPercentEncoding();
    }
    return out;
}

// A value that is neither array nor object comes out as an empty object.
QByteArray json(const QJsonValue& value) {
    return value.isArray() ? QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact)
                           : QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// Escapes the value but not the name, so the name must be a literal that needs no escaping in XML.
QByteArray entry(const char* name, const QString& value) {
    return QByteArray("<entry name=\"") + name + "\" value=\"" + value.toHtmlEscaped().toUtf8() +
           "\"/>";
}

}  // namespace

WebService::WebService(Config config, QObject* parent)
    : QObject(parent), config_(std::move(config)) {
    // Each entry below lists xml, fields and document in the order Endpoint declares them. The
    // version and addresses are copied from config_ here, so the replies do not follow later
    // changes to it.
    const QString php = QStringLiteral("php/");
    endpoints_.insert(kPub + php + "get_prepare_info.php",
                      {false,
                       {{"result", "1"},
                        {"reason", "0"},
                        {"nick_name", QStringLiteral("みさき")},
                        {"version", config_.version}},
                       {}});
    endpoints_.insert(
        kPub + php + "get_wait_info.php",
        {false, {{"result", "1"}, {"reason", "0"}, {"ghost", "0"}, {"first_mask", "0"}}, {}});
    // The room hash and room user hash equal SyntheticPerformer's kRoomHash and kRoomUserHash.
    // Change them together, or the performer and the clients end up naming different rooms or
    // users.
    endpoints_.insert(kPub + php + "get_connect_info.php",
                      {false,
                       {{"result", "1"},
                        {"token", "demo-token-publisher"},
                        {"url", config_.roomAddress},
                        {"room_hash", "demo-room"},
                        {"room_user_hash", "demo-room-user-publisher"}},
                       {}});
    endpoints_.insert(kPub + php + "get_audience_info.php",
                      {false,
                       {{"result", "1"},
                        {"reason", "0"},
                        {"nick_name", QStringLiteral("たろう")},
                        {"comment", QStringLiteral("よろしくお願いします")},
                        {"last_chat_date", "2024-01-01 21:00"},
                        {"memo", ""}},
                       {}});
    endpoints_.insert(kAud + php + "get_app_info.php",
                      {false, {{"result", "1"}, {"version", config_.version}}, {}});
    // Same room as the publisher's reply, but with its own token and room user hash, so the two
    // sides are told apart.
    endpoints_.insert(kAud + php + "get_connect_info.php",
                      {false,
                       {{"result", "1"},
                        {"token", "demo-token-audience"},
                        {"url", config_.roomAddress},
                        {"room_hash", "demo-room"},
                        {"room_user_hash", "demo-room-user-audience"}},
                       {}});
    // img_url stays empty here because the server's address is known only from a request's host
    // header; withPictureAddress fills it in for each reply.
    endpoints_.insert(kAud + php + "get_publisher_info.php",
                      {false,
                       {{"result", "1"},
                        {"reason", "0"},
                        {"nick_name", QStringLiteral("みさき")},
                        {"age", "24"},
                        {"url", ""},
                        {"img_url", ""},
                        {"area", QStringLiteral("東京都")},
                        {"job", QStringLiteral("会社員")},
                        {"marriage", QStringLiteral("未婚")},
                        {"cup", "C"},
                        {"blood", "A"},
                        {"height", "158"},
                        {"face", QStringLiteral("かわいい系")},
                        {"hobby", QStringLiteral("映画鑑賞")},
                        {"personality", QStringLiteral("明るい")},
                        {"sociability", QStringLiteral("人見知り")},
                        {"drink", QStringLiteral("少し")},
                        {"club_activities", QStringLiteral("テニス")},
                        {"appearance_day", QStringLiteral("平日")},
                        {"appearance_time", QStringLiteral("夜")},
                        {"detail_comment", QStringLiteral("気軽に話しかけてね")}},
                       {}});
    endpoints_.insert(kPub + "xml/setting.xml", {true, {}, settingsDocument()});
    endpoints_.insert(kAud + "xml/setting.xml", {true, {}, settingsDocument()});
    endpoints_.insert(kConnectInfoPath, {true, {}, connectInfoDocument()});
    // The default tokens are valid from the start, so the room half admits them even before
    // any connect info was asked for.
    for (const QString& path :
         {kPub + php + "get_connect_info.php", kAud + php + "get_connect_info.php"}) {
        // Has to follow the endpoint inserts, since grantRoomToken reads the token from them. An
        // empty request leaves the entry's member hashes empty until a real connect-info request
        // grants the same token again and replaces it.
        grantRoomToken(path, HttpRequest{}, Script{});
    }
}

// Builds one element per quality tier, each with the same six camera entries, followed by a single
// set of microphone entries. A new tier needs just another row in the list.
QByteArray WebService::settingsDocument() {
    struct Tier {
        const char* name;
        int width, height, fps, bandwidth, quality, keyframe;
    };
    QByteArray cam;
    for (const Tier& t :
         {Tier{"high", 640, 480, 15, 0, 80, 15}, Tier{"normal", 480, 360, 15, 0, 70, 15},
          Tier{"low", 320, 240, 10, 0, 60, 10}}) {
        cam += QByteArray("<") + t.name + ">" + entry("cam_width", QString::number(t.width)) +
               entry("cam_height", QString::number(t.height)) +
               entry("cam_fps", QString::number(t.fps)) +
               entry("cam_bandwidth", QString::number(t.bandwidth)) +
               entry("cam_quality", QString::number(t.quality)) +
               entry("cam_keyframe", QString::number(t.keyframe)) + "</" + t.name + ">";
    }
    const QByteArray mic = entry("mic_gain", "60") + entry("mic_rate", "16") +
                           entry("mic_setUseEchoSuppression", "true") +
                           entry("mic_setLoopBack", "false") + entry("mic_codec", "opus") +
                           entry("mic_quality", "6") + entry("mic_silenceLevel", "0") +
                           entry("mic_silenceTimeout", "2000") + entry("mic_framesPerPacket", "2");
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<setting><cam>" + cam + "</cam><mic>" +
           mic + "</mic></setting>\n";
}

// Reads config_, so it can be called only once that member is initialised; the constructor stores
// the result, and later requests get that same text.
QByteArray WebService::connectInfoDocument() const {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<connect_info>" +
           entry("rtmpUrl", config_.callServerUrl) + entry("webUrl", "") +
           entry("objectEncoding", "3") + entry("videoWidth", "320") + entry("videoHeight", "240") +
           entry("videoFps", "15") + entry("videoBandwidth", "0") + entry("videoQuality", "80") +
           entry("pollingInterval", "10000") + entry("micGain", "60") + entry("micRate", "16") +
           entry("micSilenceLevel", "0") + entry("micSilenceTimeout", "2000") +
           entry("version", config_.version) + entry("micEncoding", "opus") +
           entry("micLoopback", "false") + entry("micSetUseEchoSuppression", "true") +
           "</connect_info>\n";
}

// Control paths are matched first and are not recorded, so a test reading the request log does not
// find its own commands there. On false nothing has been recorded or sent, and the caller still
// owes the client a reply.
bool WebService::handle(HttpConnection* connection, const HttpRequest& request) {
    if (request.path.startsWith(QLatin1String("/_control/"))) {
        handleControl(connection, request);
        return true;
    }
    // Kept apart from endpoints_, so the control call rejects this path as unknown and the picture
    // cannot be scripted.
    if (request.path == kProfilePicturePath) {
        record(request);
        connection->respond(200, "image/png", profilePicture());
        return true;
    }
    const auto endpoint = endpoints_.constFind(request.path);
    if (endpoint == endpoints_.constEnd()) return false;
    record(request);
    // A path without a script gets a default Script, which means the plain success reply.
    const Script script = scripts_.value(request.path);
    // Granted before the reply goes out, so a client that connects to the room at once finds its
    // token already known.
    grantRoomToken(request.path, request, script);
    answer(connection, withPictureAddress(request.path, *endpoint, request), script);
    return true;
}

// The default publisher info names the picture on this very server, escaped once more than
// the form needs, as the service's own replies do.
WebService::Endpoint WebService::withPictureAddress(const QString& path, Endpoint endpoint,
                                                    const HttpRequest& request) const {
    if (path != kAud + QStringLiteral("php/get_publisher_info.php")) return endpoint;
    const QByteArray host = request.headers.value("host");
    // Without a host header there is no address to name, so the default empty img_url stands.
    if (host.isEmpty()) return endpoint;
    const QString address = QStringLiteral("http://") + QString::fromLatin1(host) + kProfilePicturePath;
    // This is the first of two escapings; encodeForm adds the second, so ':' becomes %3A here and
    // %253A on the wire. A scripted img_url still wins, as replyFields applies the overrides
    // later.
    endpoint.fields.insert("img_url", QString::fromLatin1(QUrl::toPercentEncoding(address)));
    return endpoint;
}

// A head-and-shoulders silhouette on the app's accent colours, drawn here.
QByteArray WebService::profilePicture() {
    // Drawn and encoded on the first request, then reused for the life of the process.
    static const QByteArray png = [] {
        QImage picture(240, 320, QImage::Format_RGB32);
        picture.fill(QColor(0x26, 0x2A, 0x33));
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xFF, 0x4F, 0x8B));
        painter.drawEllipse(QPointF(120, 120), 56, 56);
        painter.setBrush(QColor(0xCC, 0x00, 0x66));
        // Reaches down to 396 in a picture 320 high, so the lower part is cut off and the ellipse
        // reads as shoulders.
        painter.drawEllipse(QRectF(30, 196, 180, 200));
        // Painting must be finished before the image is saved.
        painter.end();
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return bytes;
    }();
    return png;
}

// A connect-info reply that carries a token makes the token valid for the room half, for the
// room and member the reply names.
void WebService::grantRoomToken(const QString& path, const HttpRequest& request,
                                const Script& script) {
    const bool publisher = path == kPub + QStringLiteral("php/get_connect_info.php");
    const bool audience = path == kAud + QStringLiteral("php/get_connect_info.php");
    // A scripted body replaces the fields altogether, so there is no token field to read from it
    // and nothing is granted.
    if (!config_.tokens || !(publisher || audience) || !script.body.isNull()) return;
    static const QStringList answering = {"success", "slow"};
    if (!answering.contains(script.mode)) return;
    // Uses the merged fields, so a scripted token or room is what gets granted. If the script
    // removes the token, the empty string reaches grant, which ignores it.
    const QVariantMap reply = replyFields(endpoints_.value(path), script);
    QVariantMap asked = decodeForm(request.query);
    // Body fields replace query fields of the same name, as they do in record.
    asked.insert(decodeForm(request.body));
    RoomTokenTable::Entry entry;
    // 1 marks a performer, the same value SyntheticPerformer grants itself, and 2 a viewer.
    entry.memberType = publisher ? 1 : 2;
    entry.roomHash = reply.value("room_hash").toString();
    entry.roomUserHash = reply.value("room_user_hash").toString();
    entry.hash = asked.value(publisher ? "hash" : "aud_hash").toString();
    if (audience) entry.performerHash = asked.value("pub_hash").toString();
    config_.tokens->grant(reply.value("token").toString(), entry);
}

// Runs before the answer is chosen, so requests that fail or are left unanswered are logged too.
// Past 1000 entries the oldest go first.
void WebService::record(const HttpRequest& request) {
    QVariantMap fields = decodeForm(request.query);
    fields.insert(decodeForm(request.body));
    requests_.append(QJsonObject{{"method", QString::fromLatin1(request.method)},
                                 {"path", request.path},
                                 {"fields", QJsonObject::fromVariantMap(fields)}});
    while (requests_.size() > kMaxRecordedRequests) requests_.removeFirst();
}

void WebService::handleControl(HttpConnection* connection, const HttpRequest& request) {
    if (request.path == QLatin1String("/_control/requests")) {
        connection->respond(200, "application/json", json(requests_));
        return;
    }
    // Drops scripts, the request log and open requests. Tokens granted earlier stay in the table,
    // and the default replies were never altered, so clearing the scripts is enough to restore
    // them.
    if (request.path == QLatin1String("/_control/reset")) {
        scripts_.clear();
        requests_ = QJsonArray();
        for (const QPointer<HttpConnection>& held : std::as_const(held_)) {
            // Connections may have been destroyed while they were held, so each QPointer is
            // checked before use.
            if (held) held->abort();
        }
        held_.clear();
        for (const Waiting& w : std::as_const(waiting_)) {
            if (w.connection) w.connection->abort();
        }
        waiting_.clear();
        connection->respond(200, "application/json", R"({"ok":true})");
        return;
    }
    if (request.path == QLatin1String("/_control/release")) {
        // Takes the whole list out first, so a request that arrives to be held while these are
        // answered waits for the next release. Each gets the body built when it came in, whatever
        // has been scripted since.
        for (const Waiting& w : std::exchange(waiting_, {})) {
            if (w.connection) w.connection->respond(200, w.type, w.body);
        }
        connection->respond(200, "application/json", R"({"ok":true})");
        return;
    }
    if (request.path != QLatin1String("/_control/script")) {
        connection->respond(404, "application/json", R"({"error":"unknown control"})");
        return;
    }
    static const QStringList modes = {"success",   "failed",   "ghost", "outdated", "malformed",
                                      "status500", "oversize", "slow",  "noanswer", "held"};
    // Malformed JSON yields an empty object, hence an empty path, which is refused below with
    // status 400.
    const QJsonObject command = QJsonDocument::fromJson(request.body).object();
    const QString path = command.value("path").toString();
    Script script;
    script.mode = command.value("mode").toString(QStringLiteral("success"));
    if (!endpoints_.contains(path) || !modes.contains(script.mode)) {
        connection->respond(400, "application/json", R"({"error":"unknown path or mode"})");
        return;
    }
    script.fields = command.value("fields").toObject().toVariantMap();
    // Left null when the command has no body, which is how replyBody and grantRoomToken know to
    // work from the fields.
    if (command.contains("body")) script.body = command.value("body").toString().toUtf8();
    // A missing or non-numeric delay keeps the default 1500; -5 becomes 0 and 90000 becomes 60000.
    script.delayMs = qBound(0, command.value("delay_ms").toInt(script.delayMs), 60000);
    // Replaces the path's earlier script as a whole, without merging. A command with just a path
    // therefore puts the default reply back.
    scripts_.insert(path, script);
    connection->respond(200, "application/json", R"({"ok":true})");
}

// The first four modes ignore scripted fields and body; the remaining ones share replyBody and
// differ in its content or timing.
void WebService::answer(HttpConnection* connection, const Endpoint& endpoint,
                        const Script& script) {
    const QByteArray type = endpoint.xml ? "text/xml; charset=utf-8" : "text/plain; charset=utf-8";
    if (script.mode == QLatin1String("noanswer")) {
        // Clears out entries whose connection is gone, so the list does not grow with every
        // abandoned request.
        held_.removeAll(nullptr);
        held_.append(connection);
        return;
    }
    if (script.mode == QLatin1String("status500")) {
        connection->respond(500, "text/plain", "internal error\n");
        return;
    }
    if (script.mode == QLatin1String("malformed")) {
        static const char garbage[] = "\x00\x01<unclosed>&&";
        // The explicit size is needed because the data starts with a zero byte, which would end a
        // C string at once; the minus one leaves out the terminator.
        connection->respond(200, type, QByteArray(garbage, sizeof garbage - 1));
        return;
    }
    if (script.mode == QLatin1String("oversize")) {
        // Starts like a successful form, so a client that does not limit the size would accept it.
        // The padding alone is 2097152 bytes.
        connection->respond(200, type, "result=1&padding=" + QByteArray(kOversizeBytes, 'x'));
        return;
    }
    const QByteArray body = replyBody(endpoint, script);
    if (script.mode == QLatin1String("held")) {
        waiting_.append({connection, type, body});
        return;
    }
    if (script.mode == QLatin1String("slow")) {
        QPointer<HttpConnection> later(connection);
        // The QPointer covers a client that leaves during the delay, and passing this as context
        // cancels the call if the service is destroyed first.
        QTimer::singleShot(script.delayMs, this, [later, type, body] {
            if (later) later->respond(200, type, body);
        });
        return;
    }
    // Success, failed, ghost and outdated all end here with status 200; the difference lies in the
    // fields alone.
    connection->respond(200, type, body);
}

// A scripted body comes first, then an XML document exactly as stored. Modes such as failed and
// scripted fields thus have no effect on XML endpoints, which need a body to change.
QByteArray WebService::replyBody(const Endpoint& endpoint, const Script& script) const {
    if (!script.body.isNull()) return script.body;
    if (endpoint.xml) return endpoint.document;
    return encodeForm(replyFields(endpoint, script));
}

// Applies the mode first and the scripted fields last, so a script can refine a mode: failed with
// reason "5" gives result 0 and reason 5 instead of 1.
QVariantMap WebService::replyFields(const Endpoint& endpoint, const Script& script) const {
    QVariantMap fields = endpoint.fields;
    if (script.mode == QLatin1String("failed")) {
        fields.insert("result", "0");
        // Replies that have no reason by default, such as connect info, do not gain one on
        // failure.
        if (fields.contains("reason")) fields.insert("reason", "1");
    } else if (script.mode == QLatin1String("ghost")) {
        fields.insert("ghost", "1");
    } else if (script.mode == QLatin1String("outdated")) {
        fields.insert("version", "999.0.0");
    }
    for (auto it = script.fields.cbegin(); it != script.fields.cend(); ++it) {
        // A JSON null in the script takes the field out of the reply, unlike an empty string,
        // which sends it with no value.
        if (it.value().isNull()) {
            fields.remove(it.key());
        } else {
            fields.insert(it.key(), it.value());
        }
    }
    return fields;
}
