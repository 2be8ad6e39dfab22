#include "shell/EmbeddedFonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

// The face is compiled into a static library, so its resource is registered explicitly.
static void initFontResource() {
    Q_INIT_RESOURCE(fonts);
}

namespace shell {

QString EmbeddedFonts::registerFamilies() {
    static const QString family = [] {
        initFontResource();
        const int id = QFontDatabase::addApplicationFont(RESOURCE);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        return families.isEmpty() ? QString() : families.first();
    }();
    if (!family.isEmpty()) {
        QFont::insertSubstitution(EMBOLDENED, family);
        QFont::insertSubstitution(UN_EMBOLDENED, family);
    }
    return family;
}

}  // namespace shell
