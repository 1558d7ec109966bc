using System;
using Zelkor.WrpGen.Interop;
using Zelkor.Zeduva;

namespace Zelkor.WrpGen.Testing
{
    /// <summary>Test entries that hand Python the formats of a table, its cells, rows and columns,
    /// as a table's, a cell's, a row's and a column's properties would. Every cell, row and column
    /// format belongs to the table format made last.</summary>
    public static unsafe class TableFormatsProbe
    {
        private static TableFormat lastTable;
        private static CellFormat lastCell;
        private static TableFormat cellTable;

        /// <summary>Fills the out record with a new table format.</summary>
        public static int Table(PyObjectOutArg* outArg) => Handed.Out(() => lastTable = new TableFormat(null), outArg);

        /// <summary>
        /// Fills the out record with a new format of a cell that lies where the shape of the argument
        /// record (of the IShape converter; none: nowhere) lies: 0 of the registered class, 1 of a type
        /// without a wrapper of its own. Returns 0, or -1 with a Python error pending.
        /// </summary>
        public static int Cell(int which, VariantArg* owner, PyObjectOutArg* outArg)
        {
            return Handed.Out(() =>
            {
                var shape = (ISlideComponent)Handles.Target(owner, "owner");
                cellTable = lastTable;
                return lastCell = which switch
                {
                    0 => new CellFormat(shape, lastTable),
                    1 => new UnregisteredCell(shape, lastTable),
                    _ => throw new ArgumentOutOfRangeException(nameof(which)),
                };
            }, outArg);
        }

        /// <summary>Fills the out record with a copy of the last table format, as a clone of a table
        /// would copy it; the formats made afterwards belong to the copy.</summary>
        public static int CopyTable(PyObjectOutArg* outArg) => Handed.Out(() => lastTable = Copying.Copy(lastTable), outArg);

        /// <summary>Fills the out record with a copy of the last cell format for the last table format.</summary>
        public static int CopyCell(PyObjectOutArg* outArg) =>
            Handed.Out(() => Copying.Copy(lastCell, (lastCell.Owner, null), (cellTable, lastTable)), outArg);

        /// <summary>Fills the out record with a new row format (which as for Cell).</summary>
        public static int Row(int which, PyObjectOutArg* outArg) =>
            Handed.Out(() => which == 0 ? new RowFormat(null, lastTable) : new UnregisteredRow(lastTable), outArg);

        /// <summary>Fills the out record with a new column format (which as for Cell).</summary>
        public static int Column(int which, PyObjectOutArg* outArg) =>
            Handed.Out(() => which == 0 ? new ColumnFormat(null, lastTable) : new UnregisteredColumn(lastTable), outArg);

        private sealed class UnregisteredCell : CellFormat
        {
            public UnregisteredCell(ISlideComponent owner, ITableFormat table) : base(owner, table) { }
        }

        private sealed class UnregisteredRow : RowFormat
        {
            public UnregisteredRow(ITableFormat table) : base(null, table) { }
        }

        private sealed class UnregisteredColumn : ColumnFormat
        {
            public UnregisteredColumn(ITableFormat table) : base(null, table) { }
        }
    }
}
