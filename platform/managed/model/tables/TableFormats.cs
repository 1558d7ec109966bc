namespace Zelkor.Zeduva
{
    /// <summary>The format of a table as a whole: its fill, which is in effect in every cell whose
    /// own fill says nothing. The table that owns it makes it with itself as the owner of the fill,
    /// and as what holds it.</summary>
    public partial class TableFormat : ITableFormat, IHolderOf
    {
        [Link] private readonly ISlideComponent owner;
        private FillFormat fill;

        public TableFormat(ISlideComponent owner)
        {
            this.owner = owner;
            fill = new FillFormat(owner);
        }

        object IHolderOf.Holder => owner;

        public IFillFormat FillFormat => fill;

        /// <summary>The table's fill in effect; a table keeps no borders, so its borders in effect
        /// are those of borders that say nothing.</summary>
        public ITableFormatEffectiveData GetEffective() => new TableFormatEffectiveData(fill.GetEffective(), TableBorders.InEffect());

        /// <summary>The fill in effect where a cell, row or column of the table says nothing: the
        /// table's, or no fill when there is no table.</summary>
        internal static IFillFormatEffectiveData FillOf(ITableFormat table) =>
            table?.GetEffective().FillFormat ?? new FillFormatEffectiveData(new FillFormat(null));
    }

    /// <summary>The format of one cell: a fill and six borders of its own. It lies where the cell
    /// lies; its fill in effect is its own when that says what kind it is, else its table's.</summary>
    public partial class CellFormat : PVIObject, ISlideComponent, ICellFormat
    {
        [Link] private readonly ITableFormat table;
        private FillFormat fill;

        /// <param name="owner">the cell</param>
        /// <param name="table">the format of the cell's table, which gives what the cell does not say</param>
        public CellFormat(ISlideComponent owner, ITableFormat table)
        {
            Owner = owner;
            this.table = table;
            fill = new FillFormat(this);
            for (int i = 0; i < borders.Length; i++) borders[i] = new LineFormat(this);
        }

        /// <summary>The left, top, right, bottom and two diagonal borders.</summary>
        private readonly LineFormat[] borders = new LineFormat[6];

        public IFillFormat FillFormat => fill;

        public ILineFormat BorderLeft => borders[0];
        public ILineFormat BorderTop => borders[1];
        public ILineFormat BorderRight => borders[2];
        public ILineFormat BorderBottom => borders[3];
        public ILineFormat BorderDiagonalDown => borders[4];
        public ILineFormat BorderDiagonalUp => borders[5];

        public ICellFormatEffectiveData GetEffective() => new CellFormatEffectiveData(
            fill.FillType == FillType.NOT_DEFINED ? TableFormat.FillOf(table) : fill.GetEffective(),
            TableBorders.InEffect(BorderLeft, BorderTop, BorderRight, BorderBottom, BorderDiagonalDown, BorderDiagonalUp));
    }

    /// <summary>The format of one row: it says nothing of its own, so its fill in effect is its
    /// table's. It lies where its row lies.</summary>
    public partial class RowFormat : IRowFormat, IHolderOf
    {
        private readonly IRow row;
        [Link] private readonly ITableFormat table;

        public RowFormat(IRow row, ITableFormat table) => (this.row, this.table) = (row, table);

        object IHolderOf.Holder => row;

        public IRowFormatEffectiveData GetEffective() => new RowFormatEffectiveData(TableFormat.FillOf(table), TableBorders.InEffect());
    }

    /// <summary>The format of one column: it says nothing of its own, so its fill in effect is its
    /// table's. It lies where its column lies.</summary>
    public partial class ColumnFormat : IColumnFormat, IHolderOf
    {
        private readonly IColumn column;
        [Link] private readonly ITableFormat table;

        public ColumnFormat(IColumn column, ITableFormat table) => (this.column, this.table) = (column, table);

        object IHolderOf.Holder => column;

        public IColumnFormatEffectiveData GetEffective() => new ColumnFormatEffectiveData(TableFormat.FillOf(table), TableBorders.InEffect());
    }

    /// <summary>The fill and the six borders in effect, read when the view was made.</summary>
    public abstract partial class BaseTableFormatEffectiveData : IBaseTableFormatEffectiveData
    {
        /// <param name="borders">left, top, right, bottom, diagonal down, diagonal up</param>
        protected BaseTableFormatEffectiveData(IFillFormatEffectiveData fill, ILineFormatEffectiveData[] borders)
        {
            FillFormat = fill;
            BorderLeft = borders[0];
            BorderTop = borders[1];
            BorderRight = borders[2];
            BorderBottom = borders[3];
            BorderDiagonalDown = borders[4];
            BorderDiagonalUp = borders[5];
        }

        public IFillFormatEffectiveData FillFormat { get; }
        public ILineFormatEffectiveData BorderLeft { get; }
        public ILineFormatEffectiveData BorderTop { get; }
        public ILineFormatEffectiveData BorderRight { get; }
        public ILineFormatEffectiveData BorderBottom { get; }
        public ILineFormatEffectiveData BorderDiagonalDown { get; }
        public ILineFormatEffectiveData BorderDiagonalUp { get; }

        public IBaseTableFormatEffectiveData AsIBaseTableFormatEffectiveData => this;
    }

    /// <summary>A table's format in effect.</summary>
    public sealed class TableFormatEffectiveData : BaseTableFormatEffectiveData, ITableFormatEffectiveData
    {
        internal TableFormatEffectiveData(IFillFormatEffectiveData fill, ILineFormatEffectiveData[] borders) : base(fill, borders) { }
    }

    /// <summary>A cell's format in effect.</summary>
    public sealed class CellFormatEffectiveData : BaseTableFormatEffectiveData, ICellFormatEffectiveData
    {
        internal CellFormatEffectiveData(IFillFormatEffectiveData fill, ILineFormatEffectiveData[] borders) : base(fill, borders) { }
    }

    /// <summary>A row's format in effect.</summary>
    public sealed class RowFormatEffectiveData : BaseTableFormatEffectiveData, IRowFormatEffectiveData
    {
        internal RowFormatEffectiveData(IFillFormatEffectiveData fill, ILineFormatEffectiveData[] borders) : base(fill, borders) { }
    }

    /// <summary>A column's format in effect.</summary>
    public sealed class ColumnFormatEffectiveData : BaseTableFormatEffectiveData, IColumnFormatEffectiveData
    {
        internal ColumnFormatEffectiveData(IFillFormatEffectiveData fill, ILineFormatEffectiveData[] borders) : base(fill, borders) { }
    }

    /// <summary>The borders in effect: those of a cell's format, or six lines that say nothing for
    /// a table, row or column, which have no borders of their own.</summary>
    internal static class TableBorders
    {
        internal static ILineFormatEffectiveData[] InEffect(params ILineFormat[] borders)
        {
            var views = new ILineFormatEffectiveData[6];
            for (int i = 0; i < views.Length; i++)
                views[i] = borders.Length > 0 ? borders[i].GetEffective() : new LineFormat(null).GetEffective();
            return views;
        }
    }
}
