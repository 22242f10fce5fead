#pragma once
// The key filter of a data field: every typed character goes through one
// function that may keep it, change it (upper case...) or refuse it (returns
// a null QChar, after showing whatever warning it shows). The same filter is
// offered the characters of a paste (TClipBoardKORV::ColaFiltrado).
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace vex
{

class TFiltroTecla : public QObject
{
    Q_OBJECT
public:
    using Funcao = std::function<QChar(QChar)>;

    // Attaches funcao to campo; the filter is a child of campo and dies with it.
    TFiltroTecla(QWidget* campo, Funcao funcao);

    // The filter attached to campo, or nullptr.
    static TFiltroTecla* De(const QWidget* campo);

    // The character after filtering (null: refused).
    QChar Filtra(QChar c) const { return m_funcao ? m_funcao(c) : c; }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    QPointer<QWidget> m_campo;
    Funcao m_funcao;
    bool m_reenviando = false;
};

} // namespace vex
