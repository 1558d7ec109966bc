using System;
using System.Collections;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.Globalization;
using System.Linq;

namespace Zelkor.Zeduva.Charts
{
    /// <summary>
    /// One cell of a chart's data workbook: its place, its value and its formula. Storing a value
    /// replaces the formula; a formula gives the cell its value when it is calculated (the cell's
    /// Calculate, or the workbook's CalculateFormulas). The R1C1 form of the formula is the same
    /// formula with its references counted from this cell.
    /// </summary>
    public partial class ChartDataCell : IChartDataCell, IRestored, ICopied, IHolderOf
    {
        /// <summary>The cell, where it is one of the workbook of the chart that the holder is a part
        /// of (or either is of none): a value or category of a chart refers to cells of its own
        /// workbook, whose chart holds them, so that no chart's saved form holds another's.</summary>
        internal static ChartDataCell OfChartOf(object holder, ChartDataCell cell)
        {
            if (cell != null && Owners.ChartOf(holder) is { } chart && Owners.ChartOf(cell) is { } own && !ReferenceEquals(chart, own))
                throw new ArgumentException("The cell is of another chart's workbook.", "value");
            return cell;
        }

        object IHolderOf.Holder => Worksheet;

        private object value;
        [SavedAsBefore("ChartDataCell.Formula")] private string formula;
        [SavedAsBefore("ChartDataCell.CustomNumberFormat")] private string customNumberFormat;
        [SavedAsBefore("ChartDataCell.PresetNumberFormat")] private byte presetNumberFormat;

        public ChartDataCell() { }

        internal ChartDataCell(ChartDataWorksheet worksheet, int row, int column)
        {
            Worksheet = worksheet;
            Row = row;
            Column = column;
        }

        internal ChartDataWorksheet Worksheet { get; }

        public int Row { get; }

        public int Column { get; }

        public object Value
        {
            get => Links.Read(this, value);
            set
            {
                this.value = ChartNumbers.Datum(value, "A cell");
                Formula = null;
            }
        }

        public string Formula
        {
            get => formula;
            set => Set(ref formula, value);
        }

        public string R1C1Formula
        {
            get => Formula == null ? null : CellNames.ToR1C1(Formula, Row, Column);
            set => Formula = value == null ? null : CellNames.FromR1C1(value, Row, Column);
        }

        public IChartDataWorksheet ChartDataWorksheet => Worksheet;

        /// <summary>Whether the cell is hidden; the workbook has no way to hide cells, so none is.</summary>
        public bool IsHidden { get; internal set; }

        public string CustomNumberFormat
        {
            get => customNumberFormat;
            set => Set(ref customNumberFormat, value);
        }

        public byte PresetNumberFormat
        {
            get => presetNumberFormat;
            set => Set(ref presetNumberFormat, value);
        }

        /// <summary>Sets a field of the cell, which its worksheet keeps from then on.</summary>
        private void Set<T>(ref T field, T value)
        {
            field = value;
            Worksheet?.Keep(this);
        }

        void IRestored.Restored() => Worksheet?.Brought(this);

        void ICopied.Copied() => Worksheet?.Brought(this);

        /// <summary>Gives the cell its formula's value; with update_values, the formulas of the
        /// cells it refers to (through others too) are calculated first, each once, else their
        /// present values are used.</summary>
        public void Calculate(bool update_values)
        {
            if (Formula != null) Formulas.Calculate(new[] { this }, update_values);
        }

        /// <summary>The cell's A1 name, "B2".</summary>
        internal string Name => CellNames.Name(Row, Column);

        /// <summary>The cell's absolute address with its worksheet, "Sheet1!$B$2".</summary>
        internal string Address => CellNames.Address(Worksheet?.Name, Row, Column, Row, Column);

        /// <summary>Stores a value computed from the formula, which stays.</summary>
        internal void Computed(object result) => value = result;

        internal void Empty()
        {
            value = null;
            Formula = null;
            CustomNumberFormat = null;
            PresetNumberFormat = 0;
        }

        /// <summary>The value as a number, as a chart reads one (<see cref="ChartNumbers.Read"/>):
        /// a number itself, a text that reads as one, else null.</summary>
        internal double? Number => ChartNumbers.Read(value);

        /// <summary>The value as text, as a cell shows it ("" for an empty cell).</summary>
        internal string Text => value switch
        {
            null => "",
            bool flag => flag ? "TRUE" : "FALSE",
            IFormattable formattable => formattable.ToString(null, CultureInfo.InvariantCulture),
            _ => value.ToString(),
        };

        public override string ToString() => $"{Address} = {Text}";
    }

    /// <summary>
    /// Cells of a chart's data workbook in order, such as the cells of a range. Adding a value
    /// stores it in the cell below the last one, so that the range grows by one row.
    /// </summary>
    public partial class ChartCellCollection : CountedCollection<IChartDataCell>, IChartCellCollection, IHolderOf
    {
        /// <summary>A range lies where its cells lie (all of one workbook's): where its first lies.</summary>
        object IHolderOf.Holder => Count > 0 ? this[0] : null;

        // Declared here beside Add(object), so that a cell takes this overload and not that one.
        public new void Add(IChartDataCell cell) => base.Add(cell);

        public void Add(object value)
        {
            if (Count == 0) throw new InvalidOperationException("An empty cell collection has no cell below its last one for a value.");
            var last = (ChartDataCell)this[Count - 1];
            var cell = last.Worksheet.Cell(last.Row + 1, last.Column);
            cell.Value = value;
            Add(cell);
        }

        protected override void InsertItem(int index, IChartDataCell item)
        {
            if (item == null) throw new ArgumentNullException(nameof(item), "A cell collection holds cells, not null.");
            if (item is not ChartDataCell) throw new ArgumentException("Only cells of a chart's data workbook can be added.");
            base.InsertItem(index, item);
        }

        /// <summary>The cells' addresses: one range when they fill a rectangle of one worksheet row
        /// by row ("Sheet1!$A$1:$B$2"), else each cell's address, separated by commas.</summary>
        public string GetCellsAddress()
        {
            var cells = this.Cast<ChartDataCell>().ToList();
            if (cells.Count == 0) return "";
            var first = cells[0];
            var last = cells[cells.Count - 1];
            int width = last.Column - first.Column + 1;
            bool rectangle = width > 0 && last.Row >= first.Row && cells.Count == width * (last.Row - first.Row + 1) &&
                             cells.Select((c, i) => c.Worksheet == first.Worksheet && c.Row == first.Row + i / width &&
                                                    c.Column == first.Column + i % width).All(fits => fits);
            if (rectangle) return CellNames.Address(first.Worksheet.Name, first.Row, first.Column, last.Row, last.Column);
            return string.Join(",", cells.Select(c => c.Address));
        }

        /// <summary>The cells' values as text, separated by blanks (empty cells left out).</summary>
        public string GetConcatenatedValuesFromCells() =>
            string.Join(" ", this.Cast<ChartDataCell>().Select(c => c.Text).Where(t => t.Length > 0));

        public IEnumerable AsIEnumerable => this;
    }
}
