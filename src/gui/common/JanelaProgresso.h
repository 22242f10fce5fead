#pragma once
// The progress window "processando . . .": a bold caption label, a bar, a
// detail label and a "Cancelar" button that is shown only when the operation
// can be cancelled. Each step lets pending events through so the program
// stays responsive while a long operation runs in the GUI thread.
#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace vex
{

class JanelaProgresso : public QDialog
{
    Q_OBJECT
public:
    // legenda: text of the bold label (empty: "Processamento em andamento").
    JanelaProgresso(const QString& legenda, int maximo, bool podeCancelar, QWidget* pai = nullptr);

    // Moves the bar to posicao, shows detalhe and processes pending events;
    // returns false once "Cancelar" was pressed.
    bool Avanca(int posicao, const QString& detalhe);
    bool Continua() const { return m_continua; }

    QLabel* lblCaption() const { return m_legenda; }
    QLabel* lblDetalhe() const { return m_detalhe; }
    QProgressBar* Bar() const { return m_barra; }
    QPushButton* btnCancelar() const { return m_cancelar; }

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

private:
    QLabel* m_legenda;
    QProgressBar* m_barra;
    QLabel* m_detalhe;
    QPushButton* m_cancelar;
    bool m_continua = true;
};

} // namespace vex
