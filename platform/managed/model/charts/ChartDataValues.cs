using System;
using System.Collections.Generic;
using System.Globalization;
using System.Linq;

namespace Zelkor.Zeduva.Charts
{
    /// <summary>
    /// A value of a chart's data: a reference to cells of the chart's workbook, or a literal. A
    /// value that refers to cells reads what the cells hold now and writes its data into its
    /// (first) cell; a literal keeps its data itself. Its source turns a reference into a literal
    /// of what the cells hold; only a value that refers to cells takes its data from the worksheet.
    /// </summary>
    public partial class BaseChartValue : IBaseChartValue, IPart
    {
        /// <summary>The series, point or error bars whose value this is, or null.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        private ChartDataCell[] cells;
        private object literal;
        private DataSourceType literalKind;

        public BaseChartValue() => literalKind = LiteralKinds[0];

        /// <summary>The literal sources the value can take, the usual one first.</summary>
        internal virtual DataSourceType[] LiteralKinds => new[] { DataSourceType.DOUBLE_LITERALS, DataSourceType.STRING_LITERALS };

        internal ChartDataCell[] Cells => cells;

        internal ChartDataCell Cell => cells?[0];

        public DataSourceType DataSourceType
        {
            get => cells != null ? DataSourceType.WORKSHEET : literalKind;
            set
            {
                if (value == DataSourceType.WORKSHEET)
                {
                    if (cells == null)
                        throw new InvalidOperationException("The value refers to no cell, so it cannot take its data from the worksheet.");
                    return;
                }
                if (!LiteralKinds.Contains(value))
                    throw new ArgumentException($"This value cannot hold {value}.", nameof(value));
                if (cells != null) literal = Literal(Data);
                var before = cells;
                Parts.Store(this, ref cells, null);
                literalKind = value;
                Moved(before);
            }
        }

        public virtual object Data
        {
            get => cells != null ? CellData() : literal;
            set
            {
                if (cells != null) cells[0].Value = value;
                else SetLiteral(ChartNumbers.Datum(value, "A value"));
            }
        }

        /// <summary>A literal as the value keeps it: a finite number where it is one.</summary>
        private static object Checked(object literal) => ChartNumbers.Number(literal, "A value");

        /// <summary>What the value's cells hold: the first cell's value.</summary>
        internal virtual object CellData() => cells[0].Value;

        /// <summary>The literal the value keeps of some data, as it reads the data.</summary>
        internal virtual object Literal(object data) => data;

        /// <summary>The datum a caller gives for the value's literal, before the value keeps it:
        /// as it is, where the value keeps a text as text.</summary>
        internal virtual object Given(object data) => data;

        /// <summary>Makes the value refer to the cells (none: a literal of what they held).</summary>
        internal void Refer(params ChartDataCell[] referred)
        {
            if (referred == null || referred.Length == 0 || referred.Contains(null))
            {
                if (cells != null) LetGo();
                return;
            }
            foreach (var cell in referred) ChartDataCell.OfChartOf(this, cell);
            var before = cells;
            Parts.Store(this, ref cells, referred);
            Moved(before);
        }

        /// <summary>Makes the value a literal of the data a caller gives, as the value keeps it
        /// (refused, before anything changes, where that is a number that is not finite).</summary>
        internal void SetLiteral(object data) => Keep(Checked(Literal(Given(data))));

        /// <summary>Makes the value a literal of what its cells hold, as it reads them: a number
        /// that a deck holds is let go of as the deck holds it, as a load gives it, whatever the
        /// rules of what a caller gives.</summary>
        private void LetGo() => Keep(Literal(Data));

        /// <summary>Makes the value the literal, which is one the value keeps.</summary>
        private void Keep(object kept)
        {
            var before = cells;
            Parts.Store(this, ref cells, null);
            literal = kept;
            if (literal is string && LiteralKinds.Contains(DataSourceType.STRING_LITERALS)) literalKind = DataSourceType.STRING_LITERALS;
            else if (literal is not string && LiteralKinds.Contains(DataSourceType.DOUBLE_LITERALS)) literalKind = DataSourceType.DOUBLE_LITERALS;
            Moved(before);
        }

        /// <summary>Tells the series whose name this is that its name refers to other cells.</summary>
        private void Moved(ChartDataCell[] before)
        {
            if (Owner is ChartSeries series && ReferenceEquals(series.NameValue, this) && !ReferenceEquals(before, cells))
                series.Data?.SeriesList?.Renamed(series, before, cells);
        }

        /// <summary>A value of the kind that holds an empty literal, of the owner given.</summary>
        internal static T Empty<T>(object owner) where T : BaseChartValue, new()
        {
            var value = new T { Owner = owner };
            value.SetLiteral(null);
            return value;
        }

        /// <summary>A value of the kind asked for and the same source: the same cells, or the same
        /// literal; by hand, for it refers to the workbook's very cells, which a deep copy would copy.</summary>
        internal T Copy<T>() where T : BaseChartValue, new()
        {
            var copy = new T();
            if (cells != null) copy.Refer(cells);
            else copy.Keep(copy.Literal(literal));
            return copy;
        }

        /// <summary>Data as a chart reads it as a number; NaN for none.</summary>
        internal static double ToNumber(object data) => ChartNumbers.Read(data) ?? double.NaN;
    }

    /// <summary>A number of a data point (its value, y value, bubble size...): a cell's number or a
    /// literal double; NaN where the cell holds no number.</summary>
    public partial class DoubleChartValue : BaseChartValue, IDoubleChartValue, ISingleCellChartValue
    {
        internal override DataSourceType[] LiteralKinds => new[] { DataSourceType.DOUBLE_LITERALS };

        internal override object Literal(object data) => ToNumber(data);

        /// <summary>A text given reads as the number it spells, which is held to the rule.</summary>
        internal override object Given(object data) => data is string text ? ChartNumbers.Given(text, "A value") : data;

        public double ToDouble() => ToNumber(Data);

        public IChartDataCell AsCell
        {
            get => Cell;
            set => Refer((ChartDataCell)value);
        }

        public double AsLiteralDouble
        {
            get => ToDouble();
            set => SetLiteral(value);
        }

        public ISingleCellChartValue AsISingleCellChartValue => this;

        public IBaseChartValue AsIBaseChartValue => this;
    }

    /// <summary>A series name: the text of one or more cells (their values, separated by blanks) or
    /// a literal string. Its cells come out as a new collection of the cells it refers to (none for
    /// a literal); setting a collection makes it refer to the collection's cells.</summary>
    public partial class StringChartValue : BaseChartValue, IStringChartValue, IMultipleCellChartValue
    {
        internal override DataSourceType[] LiteralKinds => new[] { DataSourceType.STRING_LITERALS };

        internal override object CellData()
        {
            var texts = Cells.Select(c => c.Text).Where(t => t.Length > 0).ToList();
            if (texts.Count > 0) return string.Join(" ", texts);
            // Cells that hold an empty text name the series so; cells that hold nothing, none.
            return Cells.Any(c => c.Value is string) ? "" : null;
        }

        internal override object Literal(object data) => TextOf(data);

        /// <summary>Data as text: a string as it is, a number in invariant form, null for none.</summary>
        internal static string TextOf(object data) => data switch
        {
            null => null,
            IFormattable formattable => formattable.ToString(null, CultureInfo.InvariantCulture),
            _ => data.ToString(),
        };

        public void SetFromOneCell(IChartDataCell cell) => Refer((ChartDataCell)cell);

        /// <summary>The address of the cells the value refers to; null for a literal.</summary>
        public string GetCellsAddressInWorkbook() => ((ChartCellCollection)AsCells)?.GetCellsAddress();

        public IChartCellCollection AsCells
        {
            get
            {
                if (Cells == null) return null;
                var collection = new ChartCellCollection();
                foreach (var cell in Cells) collection.Add(cell);
                return collection;
            }
            set => Refer(value?.Cast<ChartDataCell>().ToArray());
        }

        /// <summary>The value's text, from its cells or its literal; setting it makes a literal.</summary>
        public string AsLiteralString
        {
            get => TextOf(Data);
            set => SetLiteral(value);
        }

        public IMultipleCellChartValue AsIMultipleCellChartValue => this;

        public IBaseChartValue AsIBaseChartValue => this;

        /// <summary>The value's text (empty for none).</summary>
        public override string ToString() => TextOf(Data) ?? "";
    }

    /// <summary>An x value of a data point: a cell's value, a literal number or a literal string.</summary>
    public partial class StringOrDoubleChartValue : BaseChartValue, IStringOrDoubleChartValue, ISingleCellChartValue
    {
        internal override object Literal(object data) => data is string || data == null ? data : ToNumber(data);

        public double ToDouble() => ToNumber(Data);

        public IChartDataCell AsCell
        {
            get => Cell;
            set => Refer((ChartDataCell)value);
        }

        /// <summary>The value as text, whatever its source; setting it makes a literal string.</summary>
        public string AsLiteralString
        {
            get => StringChartValue.TextOf(Data);
            set => SetLiteral(value);
        }

        /// <summary>The value as a number (NaN for a text that is none), whatever its source; setting
        /// it makes a literal number.</summary>
        public double AsLiteralDouble
        {
            get => ToDouble();
            set => SetLiteral(value);
        }

        public ISingleCellChartValue AsISingleCellChartValue => this;

        public IBaseChartValue AsIBaseChartValue => this;
    }
}
