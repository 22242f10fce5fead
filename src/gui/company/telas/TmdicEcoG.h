#pragma once
// Chapter G: whether the company works in one local unit or in several. The
// two answers switch the questionnaire's shape (OpcaoUnidadeLocal); the
// single-unit answers (activity code, three main products) and the number
// of units are enabled by the answer.
#include "core/company/OpcaoUnidadeLocal.h"
#include "gui/company/telas/TelaQuestionario.h"

class QPlainTextEdit;

namespace vex
{

class BlocoCnae;

class TmdicEcoG : public TelaQuestionario
{
    Q_OBJECT
public:
    explicit TmdicEcoG(const ContextoTela& ctx, QWidget* pai = nullptr);

    void AoFechar() override;

    // Clicks of 098 and 105 (also reached through the check boxes).
    void Clique098();
    void Clique105();
    // The CNAE look-up; classes outside industry (05 to 33) ask first.
    void PesquisaCnae();

    QPlainTextEdit* Alerta() const { return m_alerta; }
    OpcaoUnidadeLocal& Opcao() { return m_opcao; }

private:
    void aplica(const EstadoCapituloG& e);
    // The alert may show unless a consistency check is running (EstadoTelas).
    bool alertaPermitido() const;

    OpcaoUnidadeLocal m_opcao;
    BlocoCnae* m_cnae = nullptr;
    QPlainTextEdit* m_alerta = nullptr;
    bool m_carregando = true;
};

QWidget* CriaTmdicEcoG(const ContextoTela& ctx);

} // namespace vex
