#pragma once
// The printed questionnaire as the selection window "Impressão" sets it up:
// the boxes of chapters, the page groups they select, the units to print,
// and the page reports built in print order.
#include "report/common/Trpt00.h"

#include <QSet>
#include <QSqlDatabase>
#include <QStringList>
#include <memory>
#include <span>
#include <vector>

namespace vex::rpt
{

enum class Capitulo {
    Sede,
    Coleta,
    Complementares, // group I
    A,
    B,
    B1,
    B2,
    B3,
    C,
    C1,
    C2,
    C3,
    C4,
    C5,
    D,
    E,
    E1,
    E2,
    E3,
    F,
    G,
    H,
    Observacoes, // group II
    Justificativas,
    UlCadastro,
    UlJ,
    UlK,
    UlObs,
    UlJust, // group III
};

enum class GrupoCapitulo { Cadastrais, Economicas, Justificativas, Unidade };

// One box of the selection window: its key (for vexctl's --chapters), caption and group.
struct DefCapitulo {
    Capitulo capitulo;
    const char* chave;
    const char* legenda;
    GrupoCapitulo grupo;
};
std::span<const DefCapitulo> CapitulosImpressao();
const char* TituloGrupo(GrupoCapitulo g);

// The state of the window's boxes on "OK".
struct SelecaoQuestionario {
    bool todos = true; // "Imprimir todos os capítulos"
    QSet<Capitulo> marcados;
    bool imprimirUls = true; // "Imprimir UL's"
    bool hHabilitado = true;
    QStringList ulsMarcadas; // ticked units of the list "UL's"
};

// What the selection prints.
struct PlanoQuestionario {
    bool cadastral = false, ab = false, c = false, c5e1 = false, e2g = false, h = false, obs = false,
         just = false;
    bool paginasUl = false; // TrptQuest07c per unit
    bool justUl = false; // TrptQuestJustULc per unit
    QStringList unidades; // in list order; one "" for a blank unit page
};

// A company whose questionnaire says it has one local unit (V0105 not "T"):
// group III, H and "Imprimir UL's" are disabled and unticked.
void AplicaUnidadeUnica(SelecaoQuestionario& s);

// Works out the page groups and units. comEmpresa: a company is given (not
// the blank form); lista: the units of the window's list, in order.
PlanoQuestionario PlanejaQuestionario(
    const SelecaoQuestionario& s, bool comEmpresa, const QStringList& lista);

// The units of the window's list ("ulalt" of INFUL), in ulalt order.
QStringList UnidadesDaLista(const QSqlDatabase& db, const QString& raiz);
// V0105 of the company's economic row ("T": more than one local unit); false
// when there is none.
bool MaisDeUmaUnidade(const QSqlDatabase& db, const QString& raiz);

// Reads the print queries and builds the page reports in print order, their
// title band set to tituloPesquisa and the company. raiz empty: the blank
// form. Throws ErroBanco when a query fails.
std::vector<std::unique_ptr<Trpt00>> MontaQuestionario(const QSqlDatabase& db, const QString& raiz,
    const QString& ano, const PlanoQuestionario& plano, const QString& tituloPesquisa);

// Plain pointers of owned reports, for the job functions of Impressao.h.
std::vector<Trpt00*> Ponteiros(const std::vector<std::unique_ptr<Trpt00>>& relatorios);

} // namespace vex::rpt
