#include "gui/common/TraducoesQt.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace vex
{

QTranslator* InstalaTraducoesQt(QCoreApplication& app)
{
    auto* traducao = new QTranslator(&app);
    // "qt_pt_BR" names the catalogues of the Qt modules (qtbase_pt_BR and the others) and loads them with it.
    if (!traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qt"),
            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(traducao)) {
        delete traducao;
        return nullptr;
    }
    return traducao;
}

} // namespace vex
