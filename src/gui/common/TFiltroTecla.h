#pragma once
// The key filter of a data field: every typed character goes through one
// function that may keep it, change it (upper case...) or refuse it (returns
// a null QChar, after showing whatever warning it shows). The same filter is
// offered the characters of a paste (TClipBoardKORV::ColaFiltrado), after
// the paste's own preparation (a digits-only field drops the separators of
// a formatted number first).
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
    using Preparo = std::function<QString(const QString&)>;

    // Attaches funcao to campo; the filter is a child of campo and dies with it.
    TFiltroTecla(QWidget* campo, Funcao funcao);

    // The filter attached to campo, or nullptr.
    static TFiltroTecla* De(const QWidget* campo);

    // The character after filtering (null: refused).
    QChar Filtra(QChar c) const { return m_funcao ? m_funcao(c) : c; }

    // What a paste does to its whole text before the characters are offered
    // to Filtra (none by default).
    void defineColagem(Preparo preparo) { m_colagem = std::move(preparo); }
    QString PreparaColagem(const QString& texto) const { return m_colagem ? m_colagem(texto) : texto; }

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    QPointer<QWidget> m_campo;
    Funcao m_funcao;
    Preparo m_colagem;
    bool m_reenviando = false;
};

} // namespace vex
