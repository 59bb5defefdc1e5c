/*
 * Runs SubtitleTableModel under QAbstractItemModelTester in fatal mode while the table is appended
 * to, inserted into and deleted from, so each change must reach the model as consistent item-model
 * signals. The row count and column 0 follow the table, and the first header reads "Sorszám".
 * While detached the model does not track the table; Attach shows the table as it is then, and
 * later changes such as Empty are tracked again.
 */
#include "ui/subtitle_table_model.h"

#include <gtest/gtest.h>
#include <QAbstractItemModelTester>

namespace lumora {
namespace {

TEST(SubtitleTableModel, keeps_the_item_model_contract_through_edits) {
  SubtitleTable table;
  table.Create();
  SubtitleTableModel model(table, nullptr);
  QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
  for (int i = 1; i <= 3; ++i) {
    table.Append();
    table.SetSorszam(i);
    table.SetSzoveg("sor");
    table.Post();
  }
  table.SetRecNo(2);
  table.Insert();
  table.Delete();
  table.Last();
  table.Delete();
  EXPECT_EQ(model.rowCount(), 2);
  EXPECT_EQ(model.index(1, 0).data().toInt(), 2);
  EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Sorszám");

  // Detached: rows come and go silently; attaching shows the table as it is then.
  model.Detach();
  table.Append();
  table.Append();
  model.Attach();
  // The two rows appended while detached show up at once on Attach: 2 + 2 = 4.
  EXPECT_EQ(model.rowCount(), 4);
  table.Empty();
  EXPECT_EQ(model.rowCount(), 0);
}

}  // namespace
}  // namespace lumora
