#pragma once
// Base of the product questionnaire's chapter screens: the chapter heading,
// a column of sections built with the form builder, the "UL:" line of the
// unit screens, the clipboard rule and the first field. A screen derives
// from it, lays its control tables out in its constructor and ends with
// Finaliza().
#include "gui/common/RegistroTelasBase.h"
#include "gui/common/formulario/FormularioDados.h"
#include "gui/product/RegistroTelasPrd.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace vex
{
class DatasetBase;
}

namespace vex::prd
{

class TelaPrd : public QWidget, public ITelaCapitulo
{
    Q_OBJECT
public:
    // prefixo: "db" + the screen id ("db02A"); controls are named prefixo +
    // field. ds: the row the screen edits. The context's references must
    // outlive the screen.
    TelaPrd(const ContextoTelaPrd& ctx, const QString& prefixo, DatasetBase& ds, QWidget* pai = nullptr);

    QWidget* PrimeiroCampo() override { return m_primeiro; }
    FormularioDados& Form() { return m_form; }

protected:
    // The part, the chapter title and an optional subtitle, at the top.
    void Titulo(const QString& parte, const QString& titulo, const QString& secao = {});
    QLabel* Nota(const QString& texto);
    // "UL:" + the current unit, as a line of its own (lblUL).
    QLabel* LinhaUl(const QString& legenda);
    void Adiciona(QWidget* w, Qt::Alignment alinhamento = {});
    // Finishes the layout and installs the Ctrl+C/Ctrl+V rule.
    void Finaliza();
    void DefinePrimeiroCampo(QWidget* w) { m_primeiro = w; }

    ContextoTelaPrd m_ctx;
    FormularioDados m_form;
    QVBoxLayout* m_corpo;
    QWidget* m_primeiro = nullptr;
};

// The current unit's caption (order number "-" check digits) with qryCadUl
// placed on it: the navigator's unit when one was chosen, else the one
// TdmForm::LocalizaUl finds (which then becomes the navigator's). Empty when
// the company has no unit row.
QString PosicionaUnidadeAtual(const ContextoTelaPrd& ctx);

} // namespace vex::prd
