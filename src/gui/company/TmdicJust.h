#pragma once
// The "Justificativas" screens: the stored confirmations and justifications
// of the company (INFJUST, outline line 33) or of the open local unit
// (INFJUSTUL, line 32). A list of the stored codes, the error's help text,
// the editable justification and "Apagar Justificativa". An edited text is
// saved when another row is chosen or the screen is left; leaving offers
// every emptied text for deletion, and a "No" keeps the user on the screen.
#include "core/company/critica/JustificativasGravadas.h"
#include "gui/company/RegistroTelas.h"

#include <QWidget>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace vex
{

class TCustomCritica;

class TmdicJust : public QWidget, public ITelaCapitulo
{
    Q_OBJECT
public:
    // ul empty: the company's screen; otherwise the screen of that unit.
    TmdicJust(const ContextoTela& ctx, const QString& ul, QWidget* pai = nullptr);
    ~TmdicJust() override;

    QWidget* PrimeiroCampo() override;
    // Saves the text being edited.
    void AoFechar() override;
    // Saves the text being edited, then offers each stored row whose text is
    // empty for deletion; on a "No" that row is shown with its memo focused
    // and true is returned.
    bool JustificativaPendente() override;

    // Shows stored row i (saving the text of the previous one first).
    void SelecionaLinha(int i);
    // "Apagar Justificativa" on the row shown.
    void ApagaJustificativa();

    QTreeWidget* Lista() const { return m_lista; }
    QPlainTextEdit* Ajuda() const { return m_ajuda; }
    QPlainTextEdit* Texto() const { return m_texto; }
    QPushButton* Apagar() const { return m_apagar; }
    QLabel* Rotulo() const { return m_rotulo; }
    // Code of the row shown; empty when none.
    QString CodigoAtual() const { return m_atual; }

private:
    void preencheLista();
    bool salvaTexto();
    void limpaCampos();
    QString ajudaDe(const QString& codigo) const;

    IInteracao& m_ui;
    JustificativasGravadas m_gravadas;
    std::unique_ptr<TCustomCritica> m_critica;
    bool m_unidade;
    QTreeWidget* m_lista;
    QLabel* m_rotulo;
    QPlainTextEdit* m_ajuda;
    QPlainTextEdit* m_texto;
    QPushButton* m_apagar;
    QString m_atual;
    bool m_editado = false;
};

// The screen factories of lines 33 (company) and 32 (the navigator's
// current local unit).
QWidget* CriaTmdicJust(const ContextoTela& ctx);
QWidget* CriaTmdicJustUL(const ContextoTela& ctx);

} // namespace vex
