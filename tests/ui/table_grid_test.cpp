#include "ui/table_grid.h"

#include <gtest/gtest.h>
#include <QApplication>

#include "subtitle/subtitle_table.h"

namespace lumora::testing {
namespace {

class TableGridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    table_.Create();
    for (int i = 1; i <= 5; ++i) table_.AppendRow({i, "0", "1", "sor " + std::to_string(i)});
    table_.First();
  }
  SubtitleTable table_;
};

TEST_F(TableGridTest, a_detached_grid_keeps_its_titles_and_hears_nothing_until_attached) {
  TableGrid grid(table_, nullptr);
  grid.Detach();
  EXPECT_EQ(grid.model()->rowCount(), 0);
  EXPECT_EQ(grid.model()->headerData(3, Qt::Horizontal).toString(), "Szöveg");
  // A bulk pass meanwhile: the rows and the cursor move without the grid.
  table_.AppendRow({6, "0", "1", "új"});
  table_.SetRecNo(4);
  EXPECT_EQ(grid.model()->rowCount(), 0);
  grid.Attach();
  EXPECT_EQ(grid.model()->rowCount(), 6);
  EXPECT_EQ(grid.currentIndex().row(), 3);
}

TEST_F(TableGridTest, the_cursor_and_the_grid_row_follow_each_other_and_the_column_stays) {
  TableGrid grid(table_, nullptr);
  grid.setCurrentIndex(grid.model()->index(2, 3));  // the user picks a row's text
  EXPECT_EQ(table_.RecNo(), 3u);
  table_.SetRecNo(5);
  EXPECT_EQ(grid.currentIndex().row(), 4);
  EXPECT_EQ(grid.currentIndex().column(), 3);
  // A row removed above: the grid's own guess on the way is not taken for the user's choice.
  table_.SetRecNo(2);
  table_.Delete();
  EXPECT_EQ(table_.RecNo(), 2u);
  EXPECT_EQ(grid.currentIndex().row(), 1);
}

}  // namespace
}  // namespace lumora::testing
