#pragma once
// How vexprd's chapter screens plug into its navigator: what a screen is
// built with and the registry over the 12 positions of the tree, where the
// heading positions 3 and 5 show the screens of positions 2 and 6.
#include "gui/common/RegistroTelasBase.h"

namespace vex
{
class IInteracao;
class IPrincipal;
} // namespace vex

namespace vex::prd
{

class TdmForm;
class TmFormPrd;

// Number of positions of the navigator's tree.
inline constexpr int kPosicoesRoteiro = 12;

// What a screen is built with; posicao is the position whose screen is built.
struct ContextoTelaPrd {
    TdmForm& dm;
    IPrincipal& principal;
    IInteracao& ui;
    TmFormPrd& navegador;
    int posicao;
};

// The position whose screen posicao shows (3 shows 2's, 5 shows 6's).
int PosicaoDaTela(int posicao);

using RegistroTelasPrd = RegistroTelasDe<ContextoTelaPrd>;

// The screens of vexprd, registered here: the chapter screens of positions
// 2, 4, 7, 9 and 10 and the two justification screens (11, 12). Position 1
// is the navigator's own panel; 6 and 8 wait for their screens.
RegistroTelasPrd& TelasVexPrd();
// Registers the chapter screens of positions 2 to 10 written so far into r.
void RegistraTelasCapitulo(RegistroTelasPrd& r);

} // namespace vex::prd
