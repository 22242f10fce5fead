#pragma once
// The current unit's chapter screens of the product questionnaire: its net
// revenue (TmdiEco003, tree position 7) and main raw materials (TmdiEco005,
// position 9) on its INFECOUL row (qryEcoUl), and its remarks (TmdiObsUl,
// position 10) on its INFCADUL row (qryCadUl).
#include "gui/product/telas/TelaPrd.h"

class QLabel;
class QPushButton;

namespace vex::prd
{

class TmdiEco003 : public TelaPrd
{
    Q_OBJECT
public:
    explicit TmdiEco003(const ContextoTelaPrd& ctx, QWidget* pai = nullptr);
    void AoFechar() override;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void btnInfoEcoClick();

    QLabel* m_aviso = nullptr;
    QPushButton* m_info = nullptr;
};

class TmdiEco005 : public TelaPrd
{
    Q_OBJECT
public:
    explicit TmdiEco005(const ContextoTelaPrd& ctx, QWidget* pai = nullptr);
    void AoFechar() override;

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;
};

class TmdiObsUl : public TelaPrd
{
    Q_OBJECT
public:
    explicit TmdiObsUl(const ContextoTelaPrd& ctx, QWidget* pai = nullptr);
    void AoFechar() override;
};

// Reopens qryEcoUl on the current unit's INFECOUL row (root and the
// navigator's order number), choosing the company's first unit first when
// none was chosen and the head office has no such row. Returns the "UL:"
// caption. Failures leave the dataset closed.
QString AbreEconomiaUnidade(const ContextoTelaPrd& ctx);

} // namespace vex::prd
