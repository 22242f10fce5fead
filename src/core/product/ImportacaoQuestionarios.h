#pragma once
// "Importar Questionários" of the product program: a ";"-separated text file
// of company (type 1), local-unit (type 2) and product-line (type 3)
// records, each field read through the layout-driven check of the CSV
// import (layout tables T_DEF_INF_PRD_CADEMP, _UL and _PROD; position 1 is
// the first field after the type), each record stored in one transaction
// (a unit's INFCADUL, INFECOUL and register rows together), everything done
// written to the log ("Importação de questionário") as it goes.
#include "core/common/base/SaidaImportacao.h"

#include <QString>

namespace vex::prd
{

class TdmForm;

struct ResultadoImportacaoPrd {
    int encontradas = 0; // company records read
    int importadas = 0; // company records stored
    bool restricoes = false; // a field was repaired or a record refused
    bool arquivoLido = false; // false: the file could not be read
};

inline const QString ArquivoImportacaoInvalido = QStringLiteral(
    "Arquivo com estrutura inválida! Verifique se o arquivo CSV não está aberto antes de importá-lo.");

// Imports arquivo into dm's store, logging to saida. A file that cannot be
// read shows ArquivoImportacaoInvalido in an "Erro!" box. A record's failure
// rolls that record back, is logged with its cause and the next line goes
// on. Never throws.
ResultadoImportacaoPrd ImportaArquivo(TdmForm& dm, const QString& arquivo, ISaidaImportacao& saida);

} // namespace vex::prd
