#pragma once
// The justification dialog of one listed error: a memo of at most 200
// characters and "Fechar". Closing with text stores it (through
// JustificativaErro, which refuses short texts and the phrase lists);
// closing empty asks whether to leave the error unjustified.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace vex
{

class IInteracao;
class JustificativaErro;

class TfrmJust : public QDialog
{
    Q_OBJECT
public:
    // codigo: the error; ul: the unit of a local-unit code (unidadeLocal);
    // legenda: the list caption stored with the text. References outlive the dialog.
    TfrmJust(JustificativaErro& justificativa, IInteracao& ui, int codigo, bool unidadeLocal,
        const QString& ul, const QString& legenda, QWidget* pai = nullptr);

    // Whether a justification was stored.
    bool Gravada() const { return m_gravada; }
    QPlainTextEdit* Memo() const { return m_memo; }
    QPushButton* Fechar() const { return m_fechar; }

protected:
    void reject() override; // Esc and the window's close button act as "Fechar"

private:
    void fecha();

    JustificativaErro& m_justificativa;
    IInteracao& m_ui;
    int m_codigo;
    bool m_unidadeLocal;
    QString m_ul;
    QString m_legenda;
    QPlainTextEdit* m_memo;
    QPushButton* m_fechar;
    bool m_gravada = false;
};

} // namespace vex
