#pragma once
// "Impressão": the chapters, page groups and local units of a questionnaire
// print. "Imprimir todos os capítulos" and the boxes of groups I, II and
// "Justificativas" exclude each other, as do "Imprimir UL's" and the boxes of
// group III; the unit list's pop-up menu ticks or unticks every unit. One
// class serves the blank and the filled form.
#include "report/company/ImpressaoQuestionario.h"

#include <QDialog>
#include <QHash>
#include <QSqlDatabase>

class QCheckBox;
class QGroupBox;
class QListWidget;

namespace vex
{

class TFrmPrintCapPai : public QDialog
{
    Q_OBJECT
public:
    // raiz: the company (empty: the blank form). aberto: a questionnaire is
    // open. The justification boxes are enabled only with a company.
    TFrmPrintCapPai(const QSqlDatabase& db, const QString& raiz, bool aberto, QWidget* pai = nullptr);

    QCheckBox* Todos() const { return m_todos; }
    QCheckBox* ImprimirUls() const { return m_imprimirUls; }
    QCheckBox* Caixa(rpt::Capitulo c) const { return m_caixas.value(c); }
    QGroupBox* Grupo(rpt::GrupoCapitulo g) const { return m_grupos.value(int(g)); }
    QListWidget* ListaUls() const { return m_lista; }

    void MarcarTodas();
    void DesmarcarTodas();

    // The boxes as they stand, and the page groups and units they print.
    rpt::SelecaoQuestionario Selecao() const;
    rpt::PlanoQuestionario Plano() const;

private:
    void aoMarcarCapitulo();
    void aoMarcarUnidade();
    QList<QCheckBox*> caixasDe(std::initializer_list<rpt::GrupoCapitulo> grupos) const;

    QString m_raiz;
    QStringList m_unidades;
    bool m_hHabilitado = true;
    QCheckBox* m_todos;
    QCheckBox* m_imprimirUls;
    QHash<rpt::Capitulo, QCheckBox*> m_caixas;
    QHash<int, QGroupBox*> m_grupos;
    QListWidget* m_lista;
    bool m_ajustando = false;
};

} // namespace vex
