#pragma once
// What the two justification screens of the navigator share: the captions,
// the list LvJust, the justification memo memjus (at most 200 characters,
// read-only until an entry is selected), the detail memo MemDet and
// "Apagar Justificativa", and the titles and help texts of the product check.
#include "gui/common/RegistroTelasBase.h"

#include <QWidget>
#include <memory>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vex
{
class IInteracao;
class IPrincipal;
} // namespace vex

namespace vex::prd
{

class TCriticaROZAVA;
class TdmForm;

class TelaJustificativas : public QWidget, public ITelaCapitulo
{
    Q_OBJECT
public:
    ~TelaJustificativas() override;

    QTreeWidget* LvJust() const { return m_lista; }
    QPlainTextEdit* memjus() const { return m_memo; }
    QPlainTextEdit* MemDet() const { return m_detalhe; }
    QLabel* LblJust() const { return m_rotulo; }
    QPushButton* BtnDelJust() const { return m_apagar; }

protected:
    // colunas: the list's three column captions.
    TelaJustificativas(TdmForm& dm, IPrincipal& principal, IInteracao& ui, const QStringList& colunas);

    // The code's title with args put into its placeholders (missing ones empty).
    QString titulo(int codigo, const QStringList& args) const;
    QString ajuda(int codigo) const;
    // Label and hint of the selected code; the memo editable with texto.
    void mostraSelecionada(const QString& codigo, const QString& texto);
    // After the last entry went: both memos empty, the memo read-only.
    void limpaSelecao();
    // Removes item and selects the first remaining entry.
    void removeEntrada(QTreeWidgetItem* item);

    TdmForm& m_dm;
    IPrincipal& m_principal;
    IInteracao& m_ui;
    QTreeWidget* m_lista;
    QPlainTextEdit* m_memo;
    QPlainTextEdit* m_detalhe;
    QLabel* m_rotulo;
    QLabel* m_ul = nullptr;
    QPushButton* m_apagar;
    // The text the memo showed when its entry was selected.
    QString m_textoOriginal;

private:
    std::unique_ptr<TCriticaROZAVA> m_critica;
};

} // namespace vex::prd
