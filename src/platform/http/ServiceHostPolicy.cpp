/*
 * Vets launch addresses against a list of hosts and compares the origins of two addresses. A list
 * is normalised once on construction, and the site root check then looks for an exact host match
 * in it. The origin check uses no list. Both checks read an address twice, through QUrl and as
 * literal text, and refuse it when the readings disagree.
 */
#include "platform/http/ServiceHostPolicy.h"

#include "platform/runtime/Settings.h"

#include <QRegularExpression>
#include <QUrl>

namespace http {

namespace {

// Entries keep their first position and later duplicates are dropped, so " A.example,,a.example"
// gives just "a.example".
QStringList parseHosts(const QString& list) {
    QStringList hosts;
    for (const QString& entry : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString host = entry.trimmed().toLower();
        if (!host.isEmpty() && !hosts.contains(host)) hosts.append(host);
    }
    return hosts;
}

// Browsers drop or reinterpret these, so an address holding one may not mean what it reads.
bool hasSuspiciousCharacter(const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() <= 0x20 || c.unicode() == 0x7f || c == QLatin1Char('\\')) return true;
    }
    return false;
}

// The text between "scheme://" and the first "/", "?" or "#".
QString rawAuthority(const QString& address) {
    const qsizetype start = address.indexOf(QLatin1String("://"));
    if (start < 0) return {};
    const qsizetype from = start + 3;
    qsizetype end = address.size();
    for (const QChar stop : {QLatin1Char('/'), QLatin1Char('?'), QLatin1Char('#')}) {
        const qsizetype at = address.indexOf(stop, from);
        if (at >= 0 && at < end) end = at;
    }
    return address.mid(from, end - from).toLower();
}

// An explicit port wins; without one, https counts as 443 and any other scheme as 80.
int effectivePort(const QUrl& url) {
    return url.port(url.scheme().toLower() == QLatin1String("https") ? 443 : 80);
}

}  // namespace

// Joining and parsing again gives lists from any caller the form that the host lookup relies on; a
// list that is already normalised comes out unchanged.
ServiceHostPolicy::ServiceHostPolicy(const QStringList& hosts)
    : hosts_(parseHosts(hosts.join(QLatin1Char(',')))) {}

ServiceHostPolicy ServiceHostPolicy::fromEnvironment() {
    return ServiceHostPolicy(
        parseHosts(runtime::Settings::text(QString::fromLatin1(kServiceHostsVariable))));
}

bool ServiceHostPolicy::isAllowedSiteRoot(const QString& siteRoot) const {
    static const QRegularExpression shape(
        QStringLiteral(
            "^(https?)://([a-z0-9.-]+)(?::([0-9]{1,5}))?(/[a-z0-9._~!$&'()*+,;=:/-]*)?$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = shape.match(siteRoot);
    if (!match.hasMatch()) return false;
    // The pattern admits five digits, so 70000 gets this far and is refused here.
    if (!match.captured(3).isEmpty()) {
        const int port = match.captured(3).toInt();
        if (port < 1 || port > 65535) return false;
    }
    const QUrl url(siteRoot, QUrl::StrictMode);
    if (!url.isValid() || !url.userInfo().isEmpty()) return false;
    const QString host = match.captured(2).toLower();
    // The lookup is exact: a subdomain of a listed host does not match, and an empty list refuses
    // every address.
    return url.host().toLower() == host && hosts_.contains(host);
}

bool ServiceHostPolicy::isSameOrigin(const QString& siteRoot, const QString& address) {
    if (hasSuspiciousCharacter(siteRoot) || hasSuspiciousCharacter(address)) return false;
    const QUrl root(siteRoot, QUrl::StrictMode);
    const QUrl joined(address, QUrl::StrictMode);
    if (!root.isValid() || !joined.isValid() || root.host().isEmpty()) return false;
    if (!root.userInfo().isEmpty() || !joined.userInfo().isEmpty()) return false;
    // The parsed parts and the literal authority must both agree, so a trick that one
    // parser reads differently from another cannot slip through.
    return root.scheme().toLower() == joined.scheme().toLower() &&
           root.host().toLower() == joined.host().toLower() &&
           effectivePort(root) == effectivePort(joined) &&
           rawAuthority(siteRoot) == rawAuthority(address) && !rawAuthority(address).isEmpty();
}

}  // namespace http
