#pragma once
// The company's chapter screens of the product questionnaire: register data
// (TmdiCad02A, tree positions 2 and 3) and complementary data (TmdiCad02C,
// position 4), both on the company's INFCADEMP row (qryCadEmp).
#include "gui/product/telas/TelaPrd.h"

class QLabel;

namespace vex::prd
{

class TmdiCad02A : public TelaPrd
{
    Q_OBJECT
public:
    explicit TmdiCad02A(const ContextoTelaPrd& ctx, QWidget* pai = nullptr);
    void AoFechar() override;

private:
    void mostraGrupo();
    void conferePrincipal();

    QLabel* m_importado = nullptr;
};

class TmdiCad02C : public TelaPrd
{
    Q_OBJECT
public:
    explicit TmdiCad02C(const ContextoTelaPrd& ctx, QWidget* pai = nullptr);
    void AoFechar() override;
};

} // namespace vex::prd
