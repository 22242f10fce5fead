#include "gui/product/RegistroTelasPrd.h"

#include "gui/product/TmFormPrd.h"
#include "gui/product/TmdiJustUl.h"
#include "gui/product/TmdiJustUlPrd.h"

namespace vex::prd
{

int PosicaoDaTela(int posicao)
{
    return posicao == 3 ? 2 : posicao == 5 ? 6 : posicao;
}

RegistroTelasPrd& TelasVexPrd()
{
    static RegistroTelasPrd registro = [] {
        RegistroTelasPrd r(kPosicoesRoteiro, &PosicaoDaTela);
        r.Registra(
            11, [](const ContextoTelaPrd& c) -> QWidget* { return new TmdiJustUl(c.dm, c.principal, c.ui); });
        r.Registra(12, [](const ContextoTelaPrd& c) -> QWidget* {
            return new TmdiJustUlPrd(c.dm, c.principal, c.ui, c.navegador.UlAtual(), c.navegador.DvAtual());
        });
        return r;
    }();
    return registro;
}

} // namespace vex::prd
