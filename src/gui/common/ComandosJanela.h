#pragma once
// The command-table mechanism of a program's main window: each program keeps
// one table of definitions (its own command and menu enums) and this builds
// one QAction per row, switches every action's enabled state from the
// program's rule and tells which commands only open a document. The layout
// of menus and tool bar stays the program's.
#include <QAction>
#include <QIcon>
#include <QKeySequence>
#include <QList>
#include <QMap>

#include <functional>

namespace vex::comandos
{

// One row of a program's command table.
template <typename Id, typename Menu> struct Definicao {
    Id comando;
    const char* objeto; // object name of the action
    Menu menu;
    const char* texto; // menu caption with its "&" accelerator
    const char* dica; // tool-bar hint; nullptr: no button
    const char* atalho; // key sequence, nullptr: none
    const char* documento; // file opened beside the program (help entries)
    bool precisaBanco; // cannot work without the data module
    bool oculto; // kept in the window but never shown
};

// The actions of one window, built from its table.
template <typename Id, typename Menu> class Acoes
{
public:
    using Definicao = comandos::Definicao<Id, Menu>;

    // One action per definition, children of dono, with the icon icone(id);
    // triggering one calls executa(id). An application-wide shortcut when
    // the definition has one; hidden definitions are never visible.
    void cria(QObject* dono, const QList<Definicao>& definicoes, const std::function<QIcon(Id)>& icone,
        const std::function<void(Id)>& executa)
    {
        m_definicoes = definicoes;
        for (const Definicao& def : definicoes) {
            auto* acao = new QAction(icone(def.comando), QString::fromUtf8(def.texto), dono);
            acao->setObjectName(QString::fromLatin1(def.objeto));
            acao->setIconVisibleInMenu(true);
            if (def.dica) {
                acao->setToolTip(QString::fromUtf8(def.dica));
                acao->setStatusTip(QString::fromUtf8(def.dica));
            }
            if (def.atalho) {
                acao->setShortcut(QKeySequence(QString::fromLatin1(def.atalho)));
                acao->setShortcutContext(Qt::ApplicationShortcut);
            }
            acao->setVisible(!def.oculto);
            const Id c = def.comando;
            QObject::connect(acao, &QAction::triggered, dono, [executa, c] { executa(c); });
            m_acoes[c] = acao;
        }
    }

    // Enables each action exactly when habilitado(id) holds.
    void aplica(const std::function<bool(Id)>& habilitado) const
    {
        for (auto it = m_acoes.cbegin(); it != m_acoes.cend(); ++it)
            it.value()->setEnabled(habilitado(it.key()));
    }

    QAction* acao(Id c) const { return m_acoes.value(c); }
    QList<QAction*> acoes(const QList<Id>& ids) const
    {
        QList<QAction*> r;
        for (Id c : ids)
            r.append(acao(c));
        return r;
    }
    // The document a command opens beside the program; empty for the others.
    QString documento(Id c) const
    {
        for (const Definicao& d : m_definicoes)
            if (d.comando == c && d.documento)
                return QString::fromUtf8(d.documento);
        return {};
    }

private:
    QList<Definicao> m_definicoes;
    QMap<Id, QAction*> m_acoes;
};

} // namespace vex::comandos
