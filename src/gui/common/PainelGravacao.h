#pragma once
// The status bar panel that says when the answers were last stored:
// "Gravado às HH:MM:SS" after each save, a failure line when one failed (the
// error box has given the cause; the typed values are still on the screen).
#include <QLabel>
#include <QTime>

namespace vex
{

class PainelGravacao : public QLabel
{
    Q_OBJECT
public:
    explicit PainelGravacao(QWidget* pai = nullptr);

    // The text of a save at hora: "Gravado às 14:05:09" or, when !ok, the failure line.
    static QString Texto(bool ok, const QTime& hora);

    // Shows the save that has just ended (ok false: it failed).
    void MostraGravacao(bool ok);
    // Clears the panel (no questionnaire open).
    void Limpa() { clear(); }
};

} // namespace vex
