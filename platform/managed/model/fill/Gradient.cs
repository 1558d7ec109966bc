using System.Collections;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.Drawing;
using System.Linq;

namespace Zelkor.Zeduva
{
    /// <summary>The gradient of a fill. Until told otherwise it says nothing (NOT_DEFINED flips,
    /// direction, scaling and shape, an angle of 0) and has no stops.</summary>
    public partial class GradientFormat : FillPart, IGradientFormat
    {
        private readonly GradientStopCollection stops;

        internal GradientFormat(ISlideComponent owner) : base(owner) => stops = new GradientStopCollection(this);

        public TileFlip TileFlip { get; set; } = TileFlip.NOT_DEFINED;

        public GradientDirection GradientDirection { get; set; } = GradientDirection.NOT_DEFINED;

        public float LinearGradientAngle { get; set; }

        public NullableBool LinearGradientScaled { get; set; } = NullableBool.NOT_DEFINED;

        public GradientShape GradientShape { get; set; } = GradientShape.NOT_DEFINED;

        public IGradientStopCollection GradientStops => stops;

        public IFillParamSource AsIFillParamSource => this;
    }

    /// <summary>The gradient in effect: undefined settings are a linear gradient from the first
    /// corner, unflipped and unscaled; the stops as they are now.</summary>
    public partial class GradientFormatEffectiveData : IGradientFormatEffectiveData
    {
        public GradientFormatEffectiveData(IGradientFormat format)
        {
            TileFlip = format.TileFlip == TileFlip.NOT_DEFINED ? TileFlip.NO_FLIP : format.TileFlip;
            GradientDirection = format.GradientDirection == GradientDirection.NOT_DEFINED
                ? GradientDirection.FROM_CORNER1 : format.GradientDirection;
            LinearGradientAngle = format.LinearGradientAngle;
            LinearGradientScaled = format.LinearGradientScaled == NullableBool.TRUE;
            GradientShape = format.GradientShape == GradientShape.NOT_DEFINED ? GradientShape.LINEAR : format.GradientShape;
            GradientStops = new GradientStopCollectionEffectiveData(format.GradientStops);
        }

        public TileFlip TileFlip { get; }
        public GradientDirection GradientDirection { get; }
        public float LinearGradientAngle { get; }
        public bool LinearGradientScaled { get; }
        public GradientShape GradientShape { get; }
        public IGradientStopCollectionEffectiveData GradientStops { get; }
        public IFillParamSource AsIFillParamSource => this;
    }

    /// <summary>One stop of a gradient: where along the gradient it lies and its colour, a colour
    /// format of its own.</summary>
    public partial class GradientStop : FillPart, IGradientStop
    {
        internal GradientStop(ISlideComponent owner, float position, IColorFormat color) : base(owner)
        {
            Position = position;
            Color = color;
            if (color is PVIObject part) part.Owner = this;
        }

        public float Position { get; set; }

        public IColorFormat Color { get; }
    }

    /// <summary>
    /// The stops of a gradient in their order: added at the end or inserted before an index, in a
    /// drawing, preset or scheme colour, and removed by index or all at once.
    /// </summary>
    public partial class GradientStopCollection : FillPart, IGradientStopCollection, IList<IGradientStop>
    {
        private readonly List<IGradientStop> stops = new List<IGradientStop>();

        internal GradientStopCollection(ISlideComponent owner) : base(owner) { }

        public IGradientStop Add(float position, Color color) => Put(stops.Count, position, FillColors.New(color, this));

        public IGradientStop Add(float position, PresetColor preset_color) =>
            Put(stops.Count, position, FillColors.New(preset_color, this));

        public IGradientStop Add(float position, SchemeColor scheme_color) =>
            Put(stops.Count, position, FillColors.New(scheme_color, this));

        public void Insert(int index, float position, Color color) => Put(index, position, FillColors.New(color, this));

        public void Insert(int index, float position, PresetColor preset_color) =>
            Put(index, position, FillColors.New(preset_color, this));

        public void Insert(int index, float position, SchemeColor scheme_color) =>
            Put(index, position, FillColors.New(scheme_color, this));

        public void RemoveAt(int index) => stops.RemoveAt(index);

        public void Clear() => stops.Clear();

        public int Count => stops.Count;

        public ICollection AsICollection => this;

        public IEnumerable AsIEnumerable => this;

        public IEnumerator<IGradientStop> GetEnumerator() => stops.GetEnumerator();

        private IGradientStop Put(int index, float position, IColorFormat color)
        {
            var stop = new GradientStop(this, position, color);
            stops.Insert(index, stop);
            return stop;
        }

        // The list that the item entries and the enumeration read.
        IGradientStop IList<IGradientStop>.this[int index] { get => stops[index]; set => stops[index] = value; }
        int IList<IGradientStop>.IndexOf(IGradientStop item) => stops.IndexOf(item);
        void IList<IGradientStop>.Insert(int index, IGradientStop item) => stops.Insert(index, item);
        void ICollection<IGradientStop>.Add(IGradientStop item) => stops.Add(item);
        bool ICollection<IGradientStop>.Contains(IGradientStop item) => stops.Contains(item);
        void ICollection<IGradientStop>.CopyTo(IGradientStop[] array, int index) => stops.CopyTo(array, index);
        bool ICollection<IGradientStop>.Remove(IGradientStop item) => stops.Remove(item);
        bool ICollection<IGradientStop>.IsReadOnly => false;
        void ICollection.CopyTo(System.Array array, int index) => ((ICollection)stops).CopyTo(array, index);
        bool ICollection.IsSynchronized => false;
        object ICollection.SyncRoot => this;
        IEnumerator IEnumerable.GetEnumerator() => stops.GetEnumerator();
    }

    /// <summary>A stop in effect: its position and the drawing colour its format holds.</summary>
    public partial class GradientStopEffectiveData : IGradientStopEffectiveData
    {
        public GradientStopEffectiveData(IGradientStop stop)
        {
            Position = stop.Position;
            Color = FillColors.Of(stop.Color);
        }

        public float Position { get; }

        public Color Color { get; }
    }

    /// <summary>The stops of a gradient in effect, in their order, as they were when read.</summary>
    public partial class GradientStopCollectionEffectiveData : ReadOnlyCollection<IGradientStopEffectiveData>,
                                                               IGradientStopCollectionEffectiveData
    {
        public GradientStopCollectionEffectiveData(IGradientStopCollection stops)
            : base(stops.Cast<IGradientStop>().Select(stop => (IGradientStopEffectiveData)new GradientStopEffectiveData(stop)).ToList())
        {
        }

        public ICollection AsICollection => this;

        public IEnumerable AsIEnumerable => this;
    }
}
