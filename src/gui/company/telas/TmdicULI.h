#pragma once
// Chapter I of the current local unit: register data, the address cascade
// (state, municipality, district, neighbourhood over the unit's columns), the
// CNAE of the register and of the informant, situation, link CNPJ and the
// unit type of item 16, which can make the unit productive or not.
#include "gui/company/telas/TelaQuestionario.h"

class QCheckBox;
class QLabel;

namespace vex
{

class BlocoBairro;
class BlocoCnae;

class TmdicULI : public TelaQuestionario
{
    Q_OBJECT
public:
    explicit TmdicULI(const ContextoTela& ctx, QWidget* pai = nullptr);

    // A unit added during the survey gives the register its state and CNAE.
    void AoFechar() override;

    // The CNAE look-up; a choice fills CNAE, DVCNAE and the activity.
    void PesquisaCnae();

    QCheckBox* ULNova() const { return m_ulNova; }
    QLabel* Importado() const { return m_importado; }

private:
    void mudou(const QString& campo);
    void habilitaEndereco();
    void abreListas();

    QCheckBox* m_ulNova = nullptr;
    QLabel* m_importado = nullptr;
    BlocoBairro* m_bairro = nullptr;
    BlocoCnae* m_cnae = nullptr;
    QString m_tipo; // the stored type of item 16
};

QWidget* CriaTmdicULI(const ContextoTela& ctx);

} // namespace vex
