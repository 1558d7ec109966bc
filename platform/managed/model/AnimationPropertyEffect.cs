namespace Zelkor.Zeduva.Animation
{
    /// <summary>
    /// The hand-written part of a property behaviour: the points it was given, or, while it has
    /// none, the key frames of its values, read when asked: its From value at time 0 and its To
    /// value at time 1, each where it is set. The rest is generated.
    /// </summary>
    public partial class PropertyEffect
    {
        private IPointCollection points;

        public IPointCollection Points
        {
            get
            {
                if (points != null) return points;
                var frames = new PointCollection();
                if (From != null) frames.Add(new Point(0f, From, null));
                if (To != null) frames.Add(new Point(1f, To, null));
                return frames;
            }
            set => points = value;
        }
    }
}
