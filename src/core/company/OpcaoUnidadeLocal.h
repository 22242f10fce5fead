#pragma once
// Chapter G's single/several local-unit answer. The switch rewrites the
// register mark, chapter G, chapter H and (for a company that goes back to
// one unit) its unit rows in one transaction; afterwards the screen applies
// the returned state to its controls. One object per chapter G screen: it
// holds what the screen learnt from the register when it was created.
#include "core/common/base/Interacao.h"

#include <QString>

namespace vex
{

class TdmForm;

// Failure text of the switch, "%1" the database's message.
inline const QString kFalhaConcluirAlteracao
    = QStringLiteral("Não foi possivel concluir a alteração com a seguinte mensagem:\r\n%1");

// The CNAE look-up of chapter G: a class whose code starts with "05" to "33"
// (industry, compared as text) is taken at once; any other one only after
// ui confirms kPerguntaCnaeNaoIndustrial. True when the choice may be stored.
bool AceitaCnaeEmpresa(const QString& cnae, IInteracao& ui);
inline const QString kPerguntaCnaeNaoIndustrial
    = QStringLiteral("Você alterou a classificação da atividade principal para uma atividade não "
                     "industrial.\r\nCaso confirme, "
                     "procure o Técnico do KORV para que ele avalie a necessidade e defina\r\nem qual das "
                     "pesquisas econômicas sua "
                     "empresa será objeto de levantamento.\r\nConfirma?");

// What the chapter G controls show after a switch.
struct EstadoCapituloG {
    bool trocou = false; // the switch ran and was committed
    bool v0098Editavel = false; // 098 can be clicked
    bool v0098Habilitado = true;
    bool v0105Editavel = true;
    bool camposUnica = false; // 099 to 104, CNAE, DVCNAE, 221 and the CNAE button
    bool campo106 = false; // 106
    QString alerta; // text to add to the alert (empty: none)
};

class OpcaoUnidadeLocal
{
public:
    OpcaoUnidadeLocal(TdmForm& dm, IInteracao& ui)
        : m_dm(dm)
        , m_ui(ui)
    {
    }

    // Creation of the screen: reopens the unit list and INFEMPC, reads what
    // the register says, then switches to the answer the data give
    // (single when the list is empty and V0105 is not true). alertaJanela:
    // the main window allows the alert (no check is running).
    EstadoCapituloG Abre(bool alertaJanela);

    // A click on 098: always makes the company single-unit, unless the
    // register lists several units (then nothing changes). The company's unit
    // rows are deleted in the same transaction when the register says single
    // and only the head office has a unit row.
    EstadoCapituloG Clique098(bool alertaJanela);

    // A click on 105: several units, after the confirmation the register's
    // own units require ("No" keeps the company single-unit).
    EstadoCapituloG Clique105(bool alertaJanela);

    // The switch itself (see the class comment). A failure rolls everything
    // back, leaves INFEMPC in edit state, shows kFalhaConcluirAlteracao and
    // returns trocou false. Nothing while busy or INFEMPC is closed.
    EstadoCapituloG Troca(bool unica, bool alertaPermitido, bool alertaJanela, bool apagaUnidades = false);

    // The state of the controls without switching.
    EstadoCapituloG Estado() const;

    bool registroUnica() const { return m_registroUnica; }
    bool registroVarias() const { return m_registroVarias; }
    bool sedeSomente() const { return m_sedeSomente; }
    bool semUnidades() const { return m_semUnidades; }
    bool ocupado() const { return m_ocupado; }

private:
    void leCadastro();
    QString textoAlerta(bool alertaJanela) const;

    TdmForm& m_dm;
    IInteracao& m_ui;
    bool m_registroUnica = false;
    bool m_registroVarias = false;
    bool m_sedeSomente = false;
    bool m_semUnidades = false;
    bool m_ocupado = false;
};

} // namespace vex
