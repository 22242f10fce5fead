#pragma once
// The justification dialog of one listed error, in both programs: a memo of
// at most 200 characters and "Fechar". Closing with text stores it through
// the program's GravaJustificativa (which refuses short texts and the phrase
// lists); a refused text or a failed store keeps the dialog open with the
// text (GravaJustificativa has shown why). Closing empty asks whether to
// leave the error unjustified.
#include "core/common/critica/ResultadoJustificativa.h"

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace vex
{

class IInteracao;

class TfrmJust : public QDialog
{
    Q_OBJECT
public:
    // codigo: the error (its caption and messages); grava stores the text of
    // that error. ui outlives the dialog.
    TfrmJust(GravaJustificativa grava, IInteracao& ui, int codigo, QWidget* pai = nullptr);

    // Whether a justification was stored.
    bool Gravada() const { return m_gravada; }
    QPlainTextEdit* Memo() const { return m_memo; }
    QPushButton* Fechar() const { return m_fechar; }

protected:
    void reject() override; // Esc and the window's close button act as "Fechar"

private:
    void fecha();

    GravaJustificativa m_grava;
    IInteracao& m_ui;
    int m_codigo;
    QPlainTextEdit* m_memo;
    QPushButton* m_fechar;
    bool m_gravada = false;
};

} // namespace vex
