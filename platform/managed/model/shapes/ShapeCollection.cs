using System;
using System.Collections.Generic;
using System.Collections.ObjectModel;
using System.IO;
using System.Linq;
using Zelkor.Zeduva.Charts;
using Zelkor.Zeduva.SmartArt;

namespace Zelkor.Zeduva
{
    /// <summary>
    /// The shapes of a slide or of a group shape, in drawing order. Every creation method adds its
    /// new shape at the end (or inserts it at its index), gives it the collection's slide and returns
    /// it; the shape keeps the frame, type, target, file and other arguments it was made with. Clones
    /// are copies of their source on the collection's slide, at the position (and size) given, else
    /// in the source's frame. Reordering moves shapes that the collection holds (each once) to an
    /// index; a shape taken out leaves its slide's animation (see <see cref="BaseSlide.Removed"/>).
    /// </summary>
    public partial class ShapeCollection : HoldingCollection<IShape, ShapeCollection>, IShapeCollection
    {
        public ShapeCollection() { }

        internal ShapeCollection(IBaseSlide slide, IGroupShape parentGroup = null)
        {
            Slide = slide;
            ParentGroup = parentGroup;
        }

        /// <summary>The slide the shapes are on, or null.</summary>
        internal IBaseSlide Slide { get; }

        public IGroupShape ParentGroup { get; }

        public System.Collections.ICollection AsICollection => this;

        public System.Collections.IEnumerable AsIEnumerable => this;

        public IShape[] ToArray() => new List<IShape>(this).ToArray();

        public IShape[] ToArray(int start_index, int count) => new List<IShape>(this).GetRange(start_index, count).ToArray();

        public void Reorder(int index, IShape shape) => Reorder(index, new[] { shape });

        public void Reorder(int index, IShape[] shapes)
        {
            if (shapes == null) throw new ArgumentNullException(nameof(shapes));
            foreach (var shape in shapes)
                if (!Contains(shape)) throw new ArgumentException("The shape is not in the collection.", nameof(shapes));
            var moving = shapes.Distinct().ToArray();
            if (index < 0 || index > Count - moving.Length) throw new ArgumentOutOfRangeException(nameof(index));
            // The shapes stay in the collection, so they move in its list without leaving it.
            Reordered();
            foreach (var shape in moving) Items.Remove(shape);
            for (int i = 0; i < moving.Length; ++i) Items.Insert(index + i, moving[i]);
        }

        void IShapeCollection.Remove(IShape shape) => Remove(shape);

        // A shape taken out (by Remove, RemoveAt or Clear) leaves its slide: the slide lets what
        // depends on it know, and a footer's or date-time's placeholder leaves its text with the
        // page's manager (see FooterTexts), before the clips it used are looked at (see
        // ModelCollection).

        protected override void Removed(ReadOnlySpan<IShape> gone)
        {
            var shapes = gone.ToArray();
            if (ParentGroup == null) FooterTexts.Left(Slide as BaseSlide, shapes);
            (Slide as BaseSlide)?.Removed(shapes);
        }

        // Creation: each form places a new shape of its kind with its frame and keeps what it was
        // made of.

        public IChart AddChart(ChartType type, float x, float y, float width, float height) =>
            InsertChart(type, x, y, width, height, Count);

        public IChart AddChart(ChartType type, float x, float y, float width, float height, bool init_with_sample) =>
            InsertChart(type, x, y, width, height, Count, init_with_sample);

        public IChart InsertChart(ChartType type, float x, float y, float width, float height, int index) =>
            InsertChart(type, x, y, width, height, index, true);

        public IChart InsertChart(ChartType type, float x, float y, float width, float height, int index,
                                  bool init_with_sample) =>
            Place(index, new Chart { Type = type, InitWithSample = init_with_sample }, x, y, width, height);

        public IZoomFrame AddZoomFrame(float x, float y, float width, float height, ISlide slide) =>
            InsertZoomFrame(Count, x, y, width, height, slide, null);

        public IZoomFrame AddZoomFrame(float x, float y, float width, float height, ISlide slide, IPPImage image) =>
            InsertZoomFrame(Count, x, y, width, height, slide, image);

        public IZoomFrame InsertZoomFrame(int index, float x, float y, float width, float height, ISlide slide) =>
            InsertZoomFrame(index, x, y, width, height, slide, null);

        public IZoomFrame InsertZoomFrame(int index, float x, float y, float width, float height, ISlide slide,
                                          IPPImage image) =>
            Place(index, new ZoomFrame(Bringing.Linkable(slide, Slide?.Presentation, nameof(slide))) { Image = image }, x, y, width, height);

        public ISectionZoomFrame AddSectionZoomFrame(float x, float y, float width, float height, ISection section) =>
            InsertSectionZoomFrame(Count, x, y, width, height, section, null);

        public ISectionZoomFrame AddSectionZoomFrame(float x, float y, float width, float height, ISection section,
                                                     IPPImage image) =>
            InsertSectionZoomFrame(Count, x, y, width, height, section, image);

        public ISectionZoomFrame InsertSectionZoomFrame(int index, float x, float y, float width, float height,
                                                        ISection section) =>
            InsertSectionZoomFrame(index, x, y, width, height, section, null);

        public ISectionZoomFrame InsertSectionZoomFrame(int index, float x, float y, float width, float height,
                                                        ISection section, IPPImage image) =>
            Place(index, new SectionZoomFrame(section) { Image = image }, x, y, width, height);

        public ISummaryZoomFrame AddSummaryZoomFrame(float x, float y, float width, float height) =>
            Place(Count, new SummaryZoomFrame(), x, y, width, height);

        public ISummaryZoomFrame InsertSummaryZoomFrame(int index, float x, float y, float width, float height) =>
            Place(index, new SummaryZoomFrame(), x, y, width, height);

        public IOleObjectFrame AddOleObjectFrame(float x, float y, float width, float height,
                                                 IOleEmbeddedDataInfo data_info) =>
            InsertOleObjectFrame(Count, x, y, width, height, data_info);

        public IOleObjectFrame AddOleObjectFrame(float x, float y, float width, float height, string class_name,
                                                 string path) =>
            InsertOleObjectFrame(Count, x, y, width, height, class_name, path);

        public IOleObjectFrame InsertOleObjectFrame(int index, float x, float y, float width, float height,
                                                    IOleEmbeddedDataInfo data_info) =>
            Place(index, new OleObjectFrame(data_info), x, y, width, height);

        public IOleObjectFrame InsertOleObjectFrame(int index, float x, float y, float width, float height,
                                                    string class_name, string path) =>
            Place(index, new OleObjectFrame(class_name, path), x, y, width, height);

        public IVideoFrame AddVideoFrame(float x, float y, float width, float height, string fname) =>
            InsertVideoFrame(Count, x, y, width, height, fname);

        public IVideoFrame AddVideoFrame(float x, float y, float width, float height, IVideo video)
        {
            var frame = new VideoFrame { EmbeddedVideo = video };
            return Place(Count, frame, x, y, width, height);
        }

        public IVideoFrame InsertVideoFrame(int index, float x, float y, float width, float height, string fname) =>
            Place(index, new VideoFrame { LinkPathLong = fname }, x, y, width, height);

        public IAudioFrame AddAudioFrameEmbedded(float x, float y, float width, float height, Stream audio_stream) =>
            InsertAudioFrameEmbedded(Count, x, y, width, height, audio_stream);

        public IAudioFrame AddAudioFrameEmbedded(float x, float y, float width, float height, IAudio audio) =>
            InsertAudioFrameEmbedded(Count, x, y, width, height, audio);

        /// <summary>The frame plays the clip of the bytes, which joins the presentation's audio clips
        /// once the frame is in place (a frame refused adds no clip).</summary>
        public IAudioFrame InsertAudioFrameEmbedded(int index, float x, float y, float width, float height,
                                                    Stream audio_stream)
        {
            byte[] data = ReadAll(audio_stream);
            var frame = Place(index, new AudioFrame(), x, y, width, height);
            frame.EmbeddedAudio = Clip(data);
            return frame;
        }

        public IAudioFrame InsertAudioFrameEmbedded(int index, float x, float y, float width, float height,
                                                    IAudio audio) =>
            Place(index, new AudioFrame { EmbeddedAudio = audio }, x, y, width, height);

        public IAudioFrame AddAudioFrameCD(float x, float y, float width, float height) =>
            InsertAudioFrameCD(Count, x, y, width, height);

        public IAudioFrame InsertAudioFrameCD(int index, float x, float y, float width, float height) =>
            Place(index, new AudioFrame { FromCD = true }, x, y, width, height);

        public IAudioFrame AddAudioFrameLinked(float x, float y, float width, float height, string fname) =>
            InsertAudioFrameLinked(Count, x, y, width, height, fname);

        public IAudioFrame InsertAudioFrameLinked(int index, float x, float y, float width, float height, string fname) =>
            Place(index, new AudioFrame { LinkPathLong = fname }, x, y, width, height);

        public IAutoShape AddAutoShape(ShapeType shape_type, float x, float y, float width, float height) =>
            InsertAutoShape(Count, shape_type, x, y, width, height);

        public IAutoShape AddAutoShape(ShapeType shape_type, float x, float y, float width, float height,
                                       bool create_from_template) =>
            InsertAutoShape(Count, shape_type, x, y, width, height, create_from_template);

        public IAutoShape InsertAutoShape(int index, ShapeType shape_type, float x, float y, float width, float height) =>
            InsertAutoShape(index, shape_type, x, y, width, height, true);

        public IAutoShape InsertAutoShape(int index, ShapeType shape_type, float x, float y, float width, float height,
                                          bool create_from_template) =>
            Place(index, new AutoShape { ShapeType = shape_type, FromTemplate = create_from_template }, x, y, width, height);

        /// <summary>A math shape is an auto shape: what tells it from another is the math text it is given.</summary>
        public IAutoShape AddMathShape(float x, float y, float width, float height) => Place(Count, new AutoShape(), x, y, width, height);

        public IConnector AddConnector(ShapeType shape_type, float x, float y, float width, float height) =>
            InsertConnector(Count, shape_type, x, y, width, height);

        public IConnector AddConnector(ShapeType shape_type, float x, float y, float width, float height,
                                       bool create_from_template) =>
            InsertConnector(Count, shape_type, x, y, width, height, create_from_template);

        public IConnector InsertConnector(int index, ShapeType shape_type, float x, float y, float width, float height) =>
            InsertConnector(index, shape_type, x, y, width, height, true);

        public IConnector InsertConnector(int index, ShapeType shape_type, float x, float y, float width, float height,
                                          bool create_from_template) =>
            Place(index, new Connector { ShapeType = shape_type, FromTemplate = create_from_template }, x, y, width, height);

        public IGroupShape AddGroupShape() => InsertGroupShape(Count);

        public IGroupShape AddGroupShape(ISvgImage svg_image, float x, float y, float width, float height) =>
            Place(Count, new GroupShape { SvgImage = svg_image }, x, y, width, height);

        public IGroupShape InsertGroupShape(int index) => Place(index, new GroupShape());

        public ISmartArt AddSmartArt(float x, float y, float width, float height, SmartArtLayoutType layout_type) =>
            Place(Count, new global::Zelkor.Zeduva.SmartArt.SmartArt { Layout = layout_type }, x, y, width, height);

        public IPictureFrame AddPictureFrame(ShapeType shape_type, float x, float y, float width, float height,
                                             IPPImage image) =>
            InsertPictureFrame(Count, shape_type, x, y, width, height, image);

        public IPictureFrame InsertPictureFrame(int index, ShapeType shape_type, float x, float y, float width,
                                                float height, IPPImage image) =>
            Place(index, new PictureFrame { ShapeType = shape_type, Image = image }, x, y, width, height);

        /// <summary>A table's frame is at the position given, as wide as its columns and as high as its
        /// rows.</summary>
        public ITable AddTable(float x, float y, double[] column_widths, double[] row_heights) =>
            InsertTable(Count, x, y, column_widths, row_heights);

        public ITable InsertTable(int index, float x, float y, double[] column_widths, double[] row_heights) =>
            Place(index, new Table(column_widths, row_heights), x, y, (float)Sum(column_widths), (float)Sum(row_heights));

        // Clones: a copy of the source shape, placed on this collection's slide; the forms with a
        // position (and a size) move (and size) the copy, the others keep the source's frame.

        public IShape AddClone(IShape source_shape, float x, float y, float width, float height) =>
            InsertClone(Count, source_shape, x, y, width, height);

        public IShape AddClone(IShape source_shape, float x, float y) => InsertClone(Count, source_shape, x, y);

        public IShape AddClone(IShape source_shape) => InsertClone(Count, source_shape);

        public IShape InsertClone(int index, IShape source_shape, float x, float y, float width, float height) =>
            PlaceClone(index, source_shape, x, y, width, height);

        public IShape InsertClone(int index, IShape source_shape, float x, float y) => PlaceClone(index, source_shape, x, y, null, null);

        /// <summary>A clone put in one new frame, at the position given and of the size given (else of
        /// its own). A group refuses a frame that cannot scale its shapes before its clone is made,
        /// so that nothing changes.</summary>
        private IShape PlaceClone(int index, IShape source, float x, float y, float? width, float? height)
        {
            if (source is GroupShape group && group.Frame is { } frame)
                group.Rescaled(new ShapeFrame(x, y, width ?? frame.Width, height ?? frame.Height, frame.FlipH, frame.FlipV, frame.Rotation));
            var clone = InsertClone(index, source);
            if (clone is Shape model) model.Reframe(x, y, width ?? clone.Width, height ?? clone.Height, clone.Rotation);
            return clone;
        }

        public IShape InsertClone(int index, IShape source_shape)
        {
            if (source_shape == null) throw new ArgumentNullException(nameof(source_shape));
            if (!(source_shape is Shape model)) throw new ArgumentException("The shape is not one of a slide's.", nameof(source_shape));
            var clone = Place(index, model.CopyFor(this));
            ChainValues.Keep(model, clone);
            return clone;
        }

        /// <summary>Puts the shape at the end, as a creation method does.</summary>
        internal T Put<T>(T shape) where T : IShape => Place(Count, shape);

        /// <summary>Puts the shape at the index and gives it the collection's slide and group (and the
        /// frame). A footer's or date-time's placeholder put on a page that has none holds the
        /// page's text from then on (see FooterTexts).</summary>
        private T Place<T>(int index, T shape) where T : IShape
        {
            if (ParentGroup == null) FooterTexts.Arriving(Slide as BaseSlide, shape);
            Insert(index, shape);
            if (shape is Shape model)
            {
                model.Slide = Slide;
                model.Presentation = Slide?.Presentation;
                model.ParentGroup = ParentGroup;
            }
            return shape;
        }

        private T Place<T>(int index, T shape, float x, float y, float width, float height) where T : IShape
        {
            if (shape is Shape model) model.Frame = new ShapeFrame(x, y, width, height, NullableBool.FALSE, NullableBool.FALSE, 0);
            return Place(index, shape);
        }

        private static double Sum(double[] values)
        {
            double sum = 0;
            foreach (var value in values ?? new double[0]) sum += value;
            return sum;
        }

        /// <summary>The audio clip of the presentation's audio clips that holds the data (added where
        /// none does yet); a clip of its own for shapes of no presentation; null for no data.</summary>
        private IAudio Clip(byte[] data) =>
            data == null ? null : Slide?.Presentation is { } deck ? deck.Audios.AddAudio(data) : new Audio(data);

        /// <summary>The bytes from the stream's position to its end (null for no stream): a stream
        /// is lent for the call only.</summary>
        private static byte[] ReadAll(Stream stream) => stream == null ? null : StreamData.Rest(stream);
    }
}
