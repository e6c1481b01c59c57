#include "frontend/document/run_seams.h"

#include <utility>

namespace corvane::document {

namespace {

TDataSetWriter& Writer() {
  static TDataSetWriter writer;
  return writer;
}

TTableGeneratorFactory& Factory() {
  static TTableGeneratorFactory factory;
  return factory;
}

}  // namespace

void SetDataSetWriter(TDataSetWriter writer) { Writer() = std::move(writer); }
const TDataSetWriter& DataSetWriter() { return Writer(); }

void SetTableGeneratorFactory(TTableGeneratorFactory factory) { Factory() = std::move(factory); }
const TTableGeneratorFactory& TableGeneratorFactory() { return Factory(); }

}  // namespace corvane::document
