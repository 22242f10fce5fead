/*
 * Returns the resource folders of the embedded sample data, first registering the library's
 * resources through a static flag that runs the registration once; without VEX_DADOS_EMBUTIDOS
 * nothing is registered.
 */
#include "core/install/DadosEmbutidos.h"

#include <QtGlobal>

// A static library's resources are registered explicitly, once.
static void registraRecursos()
{
#ifdef VEX_DADOS_EMBUTIDOS
    static const bool feito = [] {
        Q_INIT_RESOURCE(vex_dados);
        return true;
    }();
    (void)feito;
#endif
}

namespace vex::dadosEmbutidos
{

QString pastaReferencia()
{
    registraRecursos();
    return QStringLiteral(":/vex/reference");
}

QString pastaFrases()
{
    registraRecursos();
    return QStringLiteral(":/vex/frases");
}

} // namespace vex::dadosEmbutidos
