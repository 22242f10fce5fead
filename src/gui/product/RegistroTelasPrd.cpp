/*
 * Builds vexprd's single screen registry on first use and fills it with one factory per position.
 * Each factory builds its screen widget from the context that the navigator passes in.
 */
#include "gui/product/RegistroTelasPrd.h"

#include "gui/product/TmFormPrd.h"
#include "gui/product/TmdiJustUl.h"
#include "gui/product/TmdiJustUlPrd.h"
#include "gui/product/telas/TelasEmpresaPrd.h"
#include "gui/product/telas/TelasUnidadePrd.h"

namespace vex::prd
{

int PosicaoDaTela(int posicao)
{
    // Heading positions borrow a neighbour's screen: 3 gives 2, 5 gives 6, and every other value
    // is returned unchanged (4 stays 4).
    return posicao == 3 ? 2 : posicao == 5 ? 6 : posicao;
}

void RegistraTelasCapitulo(RegistroTelasPrd& r)
{
    r.Registra(2, [](const ContextoTelaPrd& c) -> QWidget* { return new TmdiCad02A(c); });
    r.Registra(4, [](const ContextoTelaPrd& c) -> QWidget* { return new TmdiCad02C(c); });
    r.Registra(7, [](const ContextoTelaPrd& c) -> QWidget* { return new TmdiEco003(c); });
    r.Registra(9, [](const ContextoTelaPrd& c) -> QWidget* { return new TmdiEco005(c); });
    r.Registra(10, [](const ContextoTelaPrd& c) -> QWidget* { return new TmdiObsUl(c); });
}

RegistroTelasPrd& TelasVexPrd()
{
    // The immediately invoked lambda runs once, at the first call, as a function-local static.
    // Every later caller gets this same registry.
    static RegistroTelasPrd registro = [] {
        RegistroTelasPrd r(kPosicoesRoteiro, &PosicaoDaTela);
        RegistraTelasCapitulo(r);
        r.Registra(
            11, [](const ContextoTelaPrd& c) -> QWidget* { return new TmdiJustUl(c.dm, c.principal, c.ui); });
        r.Registra(12, [](const ContextoTelaPrd& c) -> QWidget* {
            // The per-product justification screen is built with the unit suffix and check digit
            // that the navigator holds at that moment.
            return new TmdiJustUlPrd(c.dm, c.principal, c.ui, c.navegador.UlAtual(), c.navegador.DvAtual());
        });
        return r;
    }();
    return registro;
}

} // namespace vex::prd
