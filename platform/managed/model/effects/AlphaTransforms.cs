namespace Zelkor.Zeduva.Effects
{
    /// <summary>
    /// The replacement of a picture's opacity: the opacity it puts in place is set when the
    /// transform is made and read only through its view in effect.
    /// </summary>
    public partial class AlphaReplace
    {
        public float Alpha { get; set; }
    }
}
