#pragma once

#include <QString>
#include <QStringList>

namespace http {

// Decides which addresses from a launch may be used: the site root must name one of the
// service's own hosts, and a return page must stay on the site root's origin.
class ServiceHostPolicy {
public:
    // Comma-separated service hosts; the default lives with the other settings.
    static constexpr const char* kServiceHostsVariable = "PELIVO_SERVICE_HOSTS";

    explicit ServiceHostPolicy(const QStringList& hosts);
    static ServiceHostPolicy fromEnvironment();

    const QStringList& hosts() const { return hosts_; }

    // An http or https address of a listed host with an optional port and a plain path:
    // no user info, query, fragment, percent-escapes, backslashes or white space.
    bool isAllowedSiteRoot(const QString& siteRoot) const;

    // True when address (the site root with something appended) keeps the site root's
    // scheme, host and port.
    static bool isSameOrigin(const QString& siteRoot, const QString& address);

private:
    QStringList hosts_;  // lower case, trimmed, no empties
};

}  // namespace http
