namespace Zelkor.Zeduva
{
    /// <summary>
    /// The kind of a text field, named by its string. The predefined kinds are new objects on every
    /// read.
    /// </summary>
    public partial class FieldType : IFieldType, IPart
    {
        /// <summary>The field of this type, or null for one made on its own.</summary>
        internal object Owner { get; set; }

        object IPart.Owner { get => Owner; set => Owner = value; }

        public FieldType()
        {
        }

        public FieldType(string str)
        {
            InternalString = str;
        }

        public string InternalString { get; set; }

        public static FieldType SlideNumber => new FieldType("slidenum");
        public static FieldType Footer => new FieldType("ftr");
        public static FieldType Header => new FieldType("hdr");
        public static FieldType DateTime => new FieldType("datetime");
        public static FieldType DateTime1 => new FieldType("datetime1");
        public static FieldType DateTime2 => new FieldType("datetime2");
        public static FieldType DateTime3 => new FieldType("datetime3");
        public static FieldType DateTime4 => new FieldType("datetime4");
        public static FieldType DateTime5 => new FieldType("datetime5");
        public static FieldType DateTime6 => new FieldType("datetime6");
        public static FieldType DateTime7 => new FieldType("datetime7");
        public static FieldType DateTime8 => new FieldType("datetime8");
        public static FieldType DateTime9 => new FieldType("datetime9");
        public static FieldType DateTime10 => new FieldType("datetime10");
        public static FieldType DateTime11 => new FieldType("datetime11");
        public static FieldType DateTime12 => new FieldType("datetime12");
        public static FieldType DateTime13 => new FieldType("datetime13");
    }
}
