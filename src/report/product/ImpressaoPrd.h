#pragma once
// The product survey's prints without their windows: what the print dialog
// ("Impressão Formulário Preenchido": copies, units, "Justificativas") and
// the chapter dialog ("Impressão": the chapter boxes) choose, the reports
// that choice makes, their statements, and the single-report prints (error
// list, delivery receipt). The windows and vexctl prd-print share it.
#include "report/common/Trpt00.h"

#include <QSet>
#include <QSqlDatabase>
#include <QStringList>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace vex
{
class IInteracao;
class IPrincipal;
} // namespace vex

namespace vex::rpt::prd
{

// Texts of the two dialogs.
namespace textosImpressao
{
inline const QString TituloPrint = QStringLiteral("Impressão Formulário Preenchido");
inline const QString ApenasComInformacao
    = QStringLiteral("Apenas relatórios com informação serão impressos.");
inline const QString TodasAsUls = QStringLiteral("Caso não haja escolha de UL's, todas serão impressas.");
inline const QString Selecione = QStringLiteral("Selecione a Quantidade, as ULs e Justificativas");
inline const QString Justificativas = QStringLiteral("Justificativas");
inline const QString CopiasInvalidas = QStringLiteral("Quantidade de cópias deve ser superior a zero");
inline const QString TituloCapitulos = QStringLiteral("Impressão");
inline const QString SelecioneCapitulos = QStringLiteral("Selecione os Capítulos que deverão ser impressos:");
inline const QString Todos = QStringLiteral("Imprimir todos os capítulos");
inline const QString Pendencias
    = QStringLiteral("Existem pendências para o Cnpj: %1\rNão foi possível imprimir o recibo.");
inline const QString SemImpressora = QStringLiteral("Não existe nenhuma impressora instalada no sistema.");
} // namespace textosImpressao

// The chapter boxes of "Impressão".
enum class CapituloPrd {
    Cadastrais,
    UlCadastrais,
    UlReceita,
    UlProdutos,
    UlMaterias,
    ObsUl,
    JustUl,
    JustUlPrd
};
enum class GrupoPrd { Empresa, Unidade, Observacoes };

struct DefCapituloPrd {
    CapituloPrd capitulo;
    const char* chave; // vexctl's --chapters
    const char* legenda;
    GrupoPrd grupo;
};
// The boxes in window order.
std::span<const DefCapituloPrd> CapitulosPrd();
QString TituloGrupoPrd(GrupoPrd grupo);

// The state of the chapter boxes.
struct SelecaoCapitulosPrd {
    bool todos = true; // "Imprimir todos os capítulos", checked at start
    QSet<CapituloPrd> marcados;

    // Checking "Imprimir todos os capítulos" clears every chapter box.
    void marcaTodos();
    // A click on a chapter box: "Imprimir todos os capítulos" is then
    // checked exactly when no chapter box is.
    void defineCapitulo(CapituloPrd capitulo, bool marcado);
};

// The reports a chapter choice selects.
struct RelatoriosPrd {
    bool cadEmp = false; // TrptQuestCadEmp
    bool quest01 = false, quest02 = false, quest03 = false;
    bool just = false, justUl = false; // TRptQuestJust, TRptQuestJustUL
    bool operator==(const RelatoriosPrd&) const = default;
};
RelatoriosPrd RelatoriosEscolhidos(const SelecaoCapitulosPrd& s);

// The print dialog's choice.
struct PedidoImpressaoPrd {
    int copias = 1;
    QStringList unidadesMarcadas; // the checked order numbers
    bool justificativas = false;
};
// The print dialog's OK: empty when copies is above 0, else CopiasInvalidas.
QString ConfereCopias(int copias);
// The units of the print dialog's list (SUFIXOUL), in order.
QStringList UnidadesDaListaPrd(const QSqlDatabase& db, const QString& raiz);
// The units to print: the checked ones in list order, every unit when none
// is checked; a list without units gives one empty unit.
QStringList UnidadesEscolhidas(const QStringList& lista, const QStringList& marcadas);

// Everything one print of the filled questionnaire needs.
struct PlanoImpressaoPrd {
    RelatoriosPrd relatorios;
    QStringList unidades;
    bool justificativas = false;
    int copias = 1;
};
PlanoImpressaoPrd PlanejaImpressaoPrd(
    const PedidoImpressaoPrd& pedido, const SelecaoCapitulosPrd& capitulos, const QStringList& lista);
// The blank form: every questionnaire report once, for one empty unit.
PlanoImpressaoPrd PlanoFormularioEmBranco();

// Titles of error codes from the check class of a variant (0
// TCriticaROZAVA, 1 TCriticaPRDAG, 2 TCriticaPRDUE made in mode 1).
using TituloErroPrd = std::function<QString(int codigo)>;
TituloErroPrd TitulosDaVariante(int variante, IInteracao& ui, IPrincipal& principal);

// The description printed before a justification (the code's title
// formatted with the unit "sufixo-dv" and, for product lines, the product
// code): unit codes 4, 29, 30, 31 to 33 (two further empty values), 50 and
// 51 formatted, 28 as it stands, others none; every product-line code
// formatted.
QString DescricaoJustificativa(const TituloErroPrd& titulos, int codigo, const QString& unidade,
    const QString& codProd = QString(), bool produto = false);

// One composite (one copy) of the filled questionnaire of raiz, in print
// order: the company register report when chosen and it has rows, then per
// unit the first, product, third and (with justificativas) the two
// justification reports chosen, each kept when its statement returned rows
// for a named unit, kept empty for an empty unit, dropped otherwise. raiz
// empty: the blank form. Title band: tituloPesquisa and raiz. Throws
// ErroBanco when a statement fails.
std::vector<std::unique_ptr<Trpt00>> MontaQuestionarioPrd(const QSqlDatabase& db, const QString& raiz,
    const QString& ano, const PlanoImpressaoPrd& plano, const QString& tituloPesquisa,
    const TituloErroPrd& titulos);

// The error list of raiz with the list's captions, or nullptr when the
// company has no register row.
std::unique_ptr<Trpt00> CriaErrosPrd(
    const QSqlDatabase& db, const QString& raiz, const QStringList& legendas, const QString& tituloPesquisa);
// The delivery receipt of raiz (its units, the informant, the collection
// unit of the recording's defaults), or nullptr without a register row.
std::unique_ptr<Trpt00> CriaReciboPrd(
    const QSqlDatabase& db, const QString& raiz, const QString& tituloPesquisa);

// Plain pointers, for the job functions of Impressao.h.
std::vector<Trpt00*> PonteirosPrd(const std::vector<std::unique_ptr<Trpt00>>& relatorios);

} // namespace vex::rpt::prd
