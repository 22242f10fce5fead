#pragma once
// Base of the company questionnaire's chapter screens: the chapter heading,
// a column of sections built with the form builder, the clipboard rule and
// the first field. A screen derives from it, lays its control tables out in
// its constructor and ends with Finaliza().
#include "gui/common/formulario/FormularioDados.h"
#include "gui/company/RegistroTelas.h"

#include <QWidget>

class QLabel;
class QVBoxLayout;

namespace vex
{

class DatasetBase;

class TelaQuestionario : public QWidget, public ITelaCapitulo
{
    Q_OBJECT
public:
    // id: the three-character screen id ("0B1"); controls are named "dbc" + id
    // + field. ds: the row the screen edits. The context's references must
    // outlive the screen.
    TelaQuestionario(const ContextoTela& ctx, const QString& id, DatasetBase& ds, QWidget* pai = nullptr);

    QWidget* PrimeiroCampo() override { return m_primeiro; }

    FormularioDados& Form() { return m_form; }
    const QString& Id() const { return m_id; }

protected:
    // The part ("II - Informações Econômicas da Empresa"), the chapter title
    // and an optional subtitle or section, at the top.
    void Titulo(const QString& parte, const QString& titulo, const QString& secao = {});
    // A section heading, a note in smaller type, and any widget, appended.
    QLabel* Secao(const QString& texto);
    QLabel* Nota(const QString& texto);
    void Adiciona(QWidget* w, Qt::Alignment alinhamento = {});
    // Finishes the layout; limpaClipboard installs the Ctrl+C/Ctrl+V rule.
    void Finaliza(bool limpaClipboard = true);
    void DefinePrimeiroCampo(QWidget* w) { m_primeiro = w; }

    ContextoTela m_ctx;
    QString m_id;
    FormularioDados m_form;
    QVBoxLayout* m_corpo;
    QWidget* m_primeiro = nullptr;
};

} // namespace vex

namespace vex
{

// The screen factory of the registry for a screen class T(const ContextoTela&).
template <class T> QWidget* CriaTela(const ContextoTela& contexto)
{
    return new T(contexto);
}

} // namespace vex
