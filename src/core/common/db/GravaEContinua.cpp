/*
 * Posts a pending edit and re-enters edit state, turning every exception into an error box so
 * callers only ever see true or false.
 */
#include "core/common/db/GravaEContinua.h"

#include "core/common/base/VexErro.h"

namespace vex
{

bool GravaEContinua(DatasetBase& ds, IInteracao& ui)
{
    if (!ds.emEdicao())
        return false;
    QString erro;
    try {
        ds.posta();
        ds.edita();
        return true;
    } catch (const VexErro& e) {
        erro = e.texto();
    } catch (const std::exception& e) {
        erro = QString::fromLocal8Bit(e.what());
    } catch (...) {
        erro = QStringLiteral("erro desconhecido");
    }
    // Guarded as well, so a failing error box still cannot make the function throw.
    try {
        ui.msgErro(QStringLiteral("Não foi possível efetuar a gravação de: ") + ds.objectName()
            + QLatin1Char('\n') + QStringLiteral("com a seguinte mensagem: ") + QLatin1Char('\n') + erro);
    } catch (...) {
    }
    return false;
}

} // namespace vex
