#pragma once
// One company questionnaire opened over the data module, the one way every
// front end opens, saves and closes it: the navigator of vexcom, vexctl's
// check, confirm and justify, and the long operations (recording, backup,
// prints) that work on one company. The open company lives in IPrincipal
// (CnpjAtual) and the rows in the data module's questionnaire datasets, so a
// session holds no state of its own: any number of sessions over the same
// data module see the same questionnaire.
#include "core/common/base/Interacao.h"

#include <QList>
#include <QString>

namespace vex
{

class Dataset;
class TdmForm;

class SessaoQuestionario
{
public:
    // dm and ui must outlive the session.
    SessaoQuestionario(TdmForm& dm, IInteracao& ui);

    // The datasets of an open questionnaire: those Abre opens (qryCad, qryEmp,
    // qryReg, qryUL, qryCadUl, in this order) and those the screens and the
    // check open while it is open (qryJust, qryJustUl, qryTeste,
    // qryRelacaoULCnae). Fecha closes all of them.
    static QList<Dataset*> Datasets(TdmForm& dm);

    // Makes raiz the open company, opens the questionnaire datasets in edit
    // state (qryUL only when the company has unit rows) and decides the
    // single-unit answer (TdmForm::CheckUlUnica). A company without INFCADC
    // or INFEMPC row is an ErroInterno (editing an empty dataset would start
    // a blank row). On any failure the datasets are closed, the open company
    // cleared and the error rethrown.
    void Abre(const QString& raiz);
    // True while a company is open and its register row is read.
    bool Aberta() const;

    // True for a single-unit company (chapter G's V0098 "T"), and when the
    // economic row is not open.
    bool UnidadeUnica() const;

    // Saves the answers of the chapter screens (unit, regional, economic and
    // register rows, in this order), as a chapter switch does. A failed save
    // has been reported (GravaEContinua) and the others are still tried.
    // False when one failed.
    bool GravaCapitulos();
    // Saves every pending row of the questionnaire: register, economic,
    // regional and justification rows, and the unit row of a several-unit
    // company. Rows not in edit state are left alone. Reported and returned
    // as GravaCapitulos.
    bool GravaPendentes();
    // Records on the register row whether the last check since opening left
    // errors: MARCAERRO "E" with errosEncontrados; otherwise the pending rows
    // are saved first (GravaPendentes) and MARCAERRO cleared. The register
    // row is saved last. False when a save failed (reported). Never throws.
    bool GravaMarcaErro(bool errosEncontrados);
    // Closing the questionnaire: GravaMarcaErro, then (when it succeeded) the
    // other pending rows, so nothing typed is left unsaved whatever the mark.
    // False when a save failed (reported); the datasets stay open either way.
    bool GravaAoFechar(bool errosEncontrados);

    // Puts the answer rows (register, economic, regional and unit rows) back
    // in edit state where they are not, so an edit can reach them; an empty
    // dataset is left alone (editing it would start a blank row). A failure
    // is shown, never thrown.
    void EditaRespostas();

    // Closes every questionnaire dataset without saving and clears the open company.
    void Fecha();

private:
    TdmForm& m_dm;
    IInteracao& m_ui;
};

} // namespace vex
