using System;
using System.Collections;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.Linq;

namespace Zelkor.Zeduva.Charts
{
    /// <summary>
    /// The categories of a chart's data, in order. A category added from a cell refers to it; one
    /// added from a value takes the next cell of the categories' column (the first worksheet's
    /// column A from row 2 to begin with) when the collection uses cells, else it holds the value
    /// as a literal.
    /// </summary>
    public partial class ChartCategoryCollection : CountedCollection<IChartCategory>, IChartCategoryCollection, IHolderOf
    {
        object IHolderOf.Holder => Data;

        public ChartCategoryCollection() => UseCells = true;

        internal ChartCategoryCollection(ChartData data) : this() => Data = data;

        [field: Link] internal ChartData Data { get; }

        public bool UseCells { get; set; }

        /// <summary>The most grouping levels that a category has.</summary>
        public int GroupingLevelCount => this.Cast<ChartCategory>().Select(c => c.Levels.Count).DefaultIfEmpty(0).Max();

        // Declared beside Add(object), so that a cell takes this overload and not that one.
        public IChartCategory Add(IChartDataCell chart_data_cell)
        {
            if (chart_data_cell == null) throw new ArgumentNullException(nameof(chart_data_cell), "A category needs a cell here.");
            var category = new ChartCategory(ChartDataCell.OfChartOf(this, (ChartDataCell)chart_data_cell), null);
            base.Add(category);
            return category;
        }

        /// <summary>A category in the cell below the last category's that refers to one (the
        /// first worksheet's row after the count in column A while none does), found from the end,
        /// so that appending costs the same however many categories there are.</summary>
        public IChartCategory Add(object value)
        {
            if (!UseCells || Data == null) return AddLiteral(value);
            ChartDataCell last = null;
            for (int i = Count - 1; i >= 0 && last == null; i--) last = ((ChartCategory)this[i]).Cell;
            var cell = last != null ? last.Worksheet.Cell(last.Row + 1, last.Column) : Data.Workbook.Sheet(0).Cell(Count + 1, 0);
            cell.Value = value;
            return Add(cell);
        }

        public new void Remove(IChartCategory value) => base.Remove(value);

        internal ChartCategory AddLiteral(object value)
        {
            var literal = new ChartCategory(null, ChartCategory.Literal(value));
            base.Add(literal);
            return literal;
        }

        /// <summary>Adds a category made for the collection (of its chart's cells).</summary>
        internal void Took(ChartCategory category) => base.Add(category);

        /// <summary>Makes room for the count of categories, so that adding up to it makes nothing.</summary>
        internal void Reserve(int count) => (Items as List<IChartCategory>)?.EnsureCapacity(count);

        public ICollection AsICollection => this;

        public IEnumerable AsIEnumerable => this;

        protected override void InsertItem(int index, IChartCategory item)
        {
            if (item is not ChartCategory category) throw new ArgumentException("Only categories made by the collection can be added.");
            base.InsertItem(index, item);
            category.Owner = this;
        }

        protected override void RemoveItem(int index)
        {
            ((ChartCategory)this[index]).Owner = null;
            base.RemoveItem(index);
        }

        protected override void ClearItems()
        {
            foreach (ChartCategory category in this) category.Owner = null;
            base.ClearItems();
        }
    }

    /// <summary>
    /// One category: a reference to a cell of the chart's workbook or a literal. Its value is the
    /// cell's (written into the cell) or the literal's. Its grouping levels are the cells to the left
    /// of its own: level 0 the next one, level 1 the one after.
    /// </summary>
    public partial class ChartCategory : IChartCategory, IHeld<ChartCategoryCollection>
    {
        /// <summary>The category's cell, which the category holds while the workbook does not (one
        /// that a read made).</summary>
        [Holds] private ChartDataCell cell;
        private object literal;

        public ChartCategory() => Levels = new ChartCategoryLevelsManager(this);

        internal ChartCategory(ChartDataCell cell, object literal) : this()
        {
            this.cell = cell;
            this.literal = literal;
        }

        [field: Link]
        internal ChartCategoryCollection Owner { get; set; }

        ChartCategoryCollection IHeld<ChartCategoryCollection>.Owner { get => Owner; set => Owner = value; }

        internal ChartDataCell Cell => cell;

        internal ChartCategoryLevelsManager Levels { get; }

        public bool UseCell => cell != null;

        public IChartDataCell AsCell
        {
            get => Links.Read(this, cell);
            set
            {
                if (value == null) literal = Value;
                Parts.Store(this, ref cell, ChartDataCell.OfChartOf(this, (ChartDataCell)value));
            }
        }

        /// <summary>The literal the category holds; none while it refers to a cell.</summary>
        public object AsLiteral
        {
            get => cell == null ? Links.Read(this, literal) : null;
            set
            {
                var given = Literal(value);
                Parts.Store(this, ref cell, null);
                literal = given;
            }
        }

        /// <summary>A literal as a category keeps it: one value, a finite number where it is one.</summary>
        internal static object Literal(object value) => ChartNumbers.Datum(value, "A category");

        public object Value
        {
            get => cell != null ? cell.Value : Links.Read(this, literal);
            set
            {
                if (cell != null) cell.Value = value;
                else literal = Literal(value);
            }
        }

        public IChartCategoryLevelsManager GroupingLevels => Levels;

        public void Remove() => Owner?.Remove(this);

        public override string ToString() => $"category {Value}";
    }

    /// <summary>The grouping levels of a category: the cells to the left of the category's cell, one
    /// per level, as far as a level has been set.</summary>
    public partial class ChartCategoryLevelsManager : CountedCollection<IChartDataCell>, IChartCategoryLevelsManager, IHolderOf
    {
        object IHolderOf.Holder => Category;

        public ChartCategoryLevelsManager() { }

        internal ChartCategoryLevelsManager(ChartCategory category) => Category = category;

        internal ChartCategory Category { get; }

        public void SetGroupingItem(int level, object value)
        {
            var cell = Category?.Cell ?? throw new InvalidOperationException("A category that holds a literal has no cells for grouping levels.");
            if (level < 0 || level >= cell.Column)
                throw new ArgumentOutOfRangeException(nameof(level), level, $"The category's cell has {cell.Column} column(s) to its left.");
            for (int l = Count; l <= level; l++) Add(cell.Worksheet.Cell(cell.Row, cell.Column - 1 - l));
            ((ChartDataCell)this[level]).Value = value;
        }

        /// <summary>Empties the level's cell; levels emptied at the end are no levels any more.</summary>
        public void DeleteGroupingItem(int level)
        {
            if (level < 0 || level >= Count) throw new ArgumentOutOfRangeException(nameof(level), level, $"The category has {Count} grouping level(s).");
            ((ChartDataCell)this[level]).Value = null;
            while (Count > 0 && ((ChartDataCell)this[Count - 1]).Value == null) RemoveAt(Count - 1);
        }
    }
}
