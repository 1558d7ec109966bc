using System;
using System.Collections;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.Linq;

namespace Zelkor.Zeduva.Charts
{
    /// <summary>
    /// The spreadsheet that holds a chart's data: its worksheets (one, "Sheet1", to begin with)
    /// and their cells. A cell is made the first time it is asked for and is the same object on
    /// every later request, so what the chart's series and categories refer to is what the
    /// workbook shows; a cell made by a read is the worksheet's for good once something is set on
    /// it (till then a save writes it only where something refers to it). Rows and columns count
    /// from 0; cell names are A1 names ("B2" is row 1, column 1), optionally with "$" signs.
    /// </summary>
    public partial class ChartDataWorkbook : IChartDataWorkbook, IHolderOf
    {
        /// <summary>The chart data whose workbook this is, or null.</summary>
        [field: Link]
        internal ChartData Data { get; set; }

        object IHolderOf.Holder => Data;

        public ChartDataWorkbook()
        {
            Sheets = new ChartDataWorksheetCollection { Workbook = this };
            Sheets.Add(new ChartDataWorksheet(this, "Sheet1"));
        }

        internal ChartDataWorksheetCollection Sheets { get; }

        public IChartDataWorksheetCollection Worksheets => Sheets;

        public IChartDataCell GetCell(string worksheet_name, int row, int column) =>
            Sheet(worksheet_name).Cell(row, column);

        public IChartDataCell GetCell(int worksheet_index, int row, int column) => Sheet(worksheet_index).Cell(row, column);

        public IChartDataCell GetCell(int worksheet_index, string cell_name)
        {
            var (row, column) = CellNames.Parse(cell_name);
            return Sheet(worksheet_index).Cell(row, column);
        }

        public IChartDataCell GetCell(int worksheet_index, string cell_name, object value)
        {
            var cell = (ChartDataCell)GetCell(worksheet_index, cell_name);
            cell.Value = value;
            return cell;
        }

        public IChartDataCell GetCell(int worksheet_index, int row, int column, object value)
        {
            var cell = Sheet(worksheet_index).Cell(row, column);
            cell.Value = value;
            return cell;
        }

        /// <summary>The cells of a range such as "Sheet1!$A$1:$B$3" or "B2:B4" (the first worksheet
        /// when the range names none), row by row; hidden cells left out when asked.</summary>
        public IChartCellCollection GetCellCollection(string formula, bool skip_hidden_cells)
        {
            var (sheetName, first, last) = CellNames.ParseMadeRange(formula);
            var sheet = sheetName == null ? Sheet(0) : Sheet(sheetName);
            var cells = new ChartCellCollection();
            for (int row = first.Row; row <= last.Row; row++)
                for (int column = first.Column; column <= last.Column; column++)
                {
                    var cell = sheet.Cell(row, column);
                    if (!skip_hidden_cells || !cell.IsHidden) cells.Add(cell);
                }
            return cells;
        }

        /// <summary>Empties every cell of the worksheet: values, formulas and number formats.</summary>
        public void Clear(int sheet_index)
        {
            foreach (var cell in Sheet(sheet_index).Cells) cell.Empty();
        }

        /// <summary>Gives every cell with a formula the formula's value, each computed once, the cells
        /// it refers to first.</summary>
        public void CalculateFormulas() =>
            Formulas.Calculate(Sheets.Cast<ChartDataWorksheet>().SelectMany(sheet => sheet.Cells.Where(c => c.Formula != null)).ToList(), true);

        internal ChartDataWorksheet Sheet(int index)
        {
            if (index < 0 || index >= Sheets.Count)
                throw new ArgumentOutOfRangeException(nameof(index), index, $"The workbook has {Sheets.Count} worksheet(s).");
            return (ChartDataWorksheet)Sheets[index];
        }

        /// <summary>The worksheet of the name; with anyCase, of the name in any case, as a formula
        /// names it in a spreadsheet (the one spelt so first, should names differ in case alone).</summary>
        internal ChartDataWorksheet Sheet(string name, bool anyCase = false)
        {
            if (name == null) throw new ArgumentNullException(nameof(name));
            ChartDataWorksheet Find(StringComparison comparison) =>
                Sheets.Cast<ChartDataWorksheet>().FirstOrDefault(s => string.Equals(s.Name, name, comparison));
            return Find(StringComparison.Ordinal) ?? (anyCase ? Find(StringComparison.OrdinalIgnoreCase) : null) ??
                   throw new ArgumentException($"The workbook has no worksheet named '{name}'.", nameof(name));
        }

        /// <summary>The cell of an A1 reference such as "Sheet1!$B$2" (the given worksheet when it names none).</summary>
        internal ChartDataCell Cell(string reference, ChartDataWorksheet otherwise)
        {
            var (sheetName, place) = CellNames.ParseReference(reference);
            return (sheetName == null ? otherwise : Sheet(sheetName)).Cell(place.Row, place.Column);
        }
    }

    /// <summary>One worksheet of a chart's data workbook: its name, its place among the
    /// workbook's worksheets and the cells made on it so far.</summary>
    public partial class ChartDataWorksheet : IChartDataWorksheet, IHolderOf
    {
        object IHolderOf.Holder => Workbook;

        // The cells by row and column that something was set on.
        private readonly Dictionary<long, ChartDataCell> cells = new Dictionary<long, ChartDataCell>();
        // The cells made by a read that nothing was set on yet, with those of them that a load or
        // a copy brought through what refers to them.
        [NonSerialized] private Dictionary<long, ChartDataCell> read;

        public ChartDataWorksheet() { }

        internal ChartDataWorksheet(ChartDataWorkbook workbook, string name)
        {
            Workbook = workbook;
            Name = name;
        }

        internal ChartDataWorkbook Workbook { get; }

        public string Name { get; }

        public int Index => Workbook == null ? -1 : Workbook.Sheets.IndexOf(this);

        internal IEnumerable<ChartDataCell> Cells => cells.Values;

        /// <summary>The rows and columns a worksheet has (those an address can name: rows 1 to
        /// 1048576, columns A to XFD).</summary>
        internal const int Rows = 1 << 20, Columns = 1 << 14;

        /// <summary>Refuses a row or column that the worksheet does not have.</summary>
        internal static void Within(int row, int column)
        {
            if (row < 0) throw new ArgumentOutOfRangeException(nameof(row), row, "Rows count from 0.");
            if (column < 0) throw new ArgumentOutOfRangeException(nameof(column), column, "Columns count from 0.");
            if (row >= Rows) throw new ArgumentOutOfRangeException(nameof(row), row, $"A worksheet has {Rows} rows, counted from 0.");
            if (column >= Columns)
                throw new ArgumentOutOfRangeException(nameof(column), column, $"A worksheet has {Columns} columns (A to XFD), counted from 0.");
        }

        internal ChartDataCell Cell(int row, int column) => Cell(row, column, out _);

        /// <summary>The cell at the place, made by this read where none was; whether it was.</summary>
        internal ChartDataCell Cell(int row, int column, out bool made)
        {
            Within(row, column);
            long key = Key(row, column);
            made = false;
            if (cells.TryGetValue(key, out var cell)) return cell;
            read ??= new Dictionary<long, ChartDataCell>();
            if (read.TryGetValue(key, out cell)) return cell;
            read[key] = cell = new ChartDataCell(this, row, column);
            made = true;
            return cell;
        }

        /// <summary>Lets go of a cell that a read made and nothing refers to (what made it failed),
        /// where nothing was set on it since.</summary>
        internal void Unmade(int row, int column) => read?.Remove(Key(row, column));

        private static long Key(int row, int column) => ((long)row << 32) | (uint)column;

        /// <summary>The cells made so far from the first to the last place (the corners of a range),
        /// row by row, making none: a range larger than the cells made is read through those.</summary>
        internal IEnumerable<ChartDataCell> CellsMade(CellPlace first, CellPlace last)
        {
            if (CellNames.Count(first, last) <= cells.Count + (read?.Count ?? 0))
            {
                for (int row = first.Row; row <= last.Row; row++)
                    for (int column = first.Column; column <= last.Column; column++)
                    {
                        long key = Key(row, column);
                        if (cells.TryGetValue(key, out var cell) || read != null && read.TryGetValue(key, out cell)) yield return cell;
                    }
                yield break;
            }
            bool Inside(ChartDataCell c) =>
                c.Row >= first.Row && c.Row <= last.Row && c.Column >= first.Column && c.Column <= last.Column;
            var inside = cells.Values.Where(Inside);
            if (read != null) inside = inside.Concat(read.Values.Where(Inside));
            foreach (var cell in inside.OrderBy(c => c.Row).ThenBy(c => c.Column).ToList()) yield return cell;
        }

        /// <summary>Keeps a cell that something is set on, should a read have made it.</summary>
        internal void Keep(ChartDataCell cell)
        {
            long key = Key(cell.Row, cell.Column);
            if (read != null && read.TryGetValue(key, out var made) && made == cell)
            {
                read.Remove(key);
                cells[key] = cell;
            }
        }

        /// <summary>Takes a cell that a load or a copy brought through what refers to it, so that a
        /// request for its place gives that cell. A cell that the worksheet does not keep was made by a
        /// read, with nothing set on it (else it would keep it), and stays one: it is the worksheet's
        /// once something is set on it, as it was where it came from, and a save writes it only where
        /// something refers to it.</summary>
        internal void Brought(ChartDataCell cell)
        {
            long key = Key(cell.Row, cell.Column);
            if (cells.ContainsKey(key)) return;
            (read ??= new Dictionary<long, ChartDataCell>()).TryAdd(key, cell);
        }
    }

    /// <summary>The worksheets of a chart's data workbook, in order; read-only to Python.</summary>
    public partial class ChartDataWorksheetCollection : CountedCollection<IChartDataWorksheet>, IChartDataWorksheetCollection, IHolderOf
    {
        /// <summary>The workbook whose worksheets these are, or null.</summary>
        [field: Link]
        internal ChartDataWorkbook Workbook { get; init; }

        object IHolderOf.Holder => Workbook;

        public ICollection AsICollection => this;

        public IEnumerable AsIEnumerable => this;
    }
}
