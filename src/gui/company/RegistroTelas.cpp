#include "gui/company/RegistroTelas.h"

#include "core/common/base/VexErro.h"
#include "core/company/CapitulosVexCom.h"

namespace vex
{

void RegistroTelas::Registra(int linha, FabricaTela fabrica)
{
    if (linha < 1 || linha > vexcom::LinhasRoteiro)
        throw ErroInterno(
            QStringLiteral("[RegistroTelas] erro interno: linha %1 fora do roteiro").arg(linha));
    m_fabricas.insert(linha, std::move(fabrica));
}

FabricaTela RegistroTelas::Fabrica(int linha) const
{
    return m_fabricas.value(vexcom::LinhaDaTela(linha));
}

} // namespace vex
